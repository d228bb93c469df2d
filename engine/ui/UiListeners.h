#pragma once
// Listeners that code adds to a UI control (a button's click, a drop-down's new value).
// A listener is a function, optionally owned by a behaviour: an owned listener is skipped
// and dropped once its owner is destroyed, so a screen that forgets to remove its listener
// never gets called after it is gone.
//
//     _button->OnClick().Add<&ItemScreen::OnUnlockClick>(this);      // owned by this screen
//     _button->OnClick().Add(*this, [this, i] { ChooseSkin(i); });   // owned lambda
//     auto token = _button->OnClick().Add([] { … });                 // lives until removed
//
// Listeners run in the order they were added; changes made while they run count from the
// next call. One that throws is logged and the others still run.
#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace vz {

template <class... Args> class UiListeners {
public:
    using Token = std::uint64_t;

    Token Add(std::function<void(Args...)> fn) { return Insert(Id{}, nullptr, std::move(fn)); }
    Token Add(const Behaviour& owner, std::function<void(Args...)> fn) { return Insert(owner.GetId(), nullptr, std::move(fn)); }
    template <auto Member, class T> Token Add(T* owner) {
        Ref<T> ref(owner);
        return Insert(owner->GetId(), &kMemberKey<Member, T>, [ref](Args... args) {
            if (T* t = ref.Get()) (t->*Member)(args...);
        });
    }
    // Removes the most recent listener `Add<Member>(owner)` added.
    template <auto Member, class T> void Remove(T* owner) {
        for (std::size_t i = _entries.size(); i-- > 0;)
            if (_entries[i].key == &kMemberKey<Member, T> && _entries[i].owner == owner->GetId()) {
                _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
    }
    void Remove(Token token) { std::erase_if(_entries, [&](const Entry& e) { return e.token == token; }); }
    void Clear() { _entries.clear(); }

    // Listeners whose owner (if any) still exists.
    std::size_t Count() const {
        std::size_t n = 0;
        for (const auto& e : _entries)
            if (Alive(e)) ++n;
        return n;
    }

    // Calls every live listener; `control` names the control in the log when one fails.
    void Invoke(Behaviour& control, const char* what, Args... args) {
        std::erase_if(_entries, [](const Entry& e) { return !Alive(e); });
        std::vector<Entry> snapshot = _entries;
        for (const Entry& e : snapshot)
            if (Alive(e)) HookCaller::Guarded(control, what, [&] { e.fn(args...); });
    }

private:
    struct Entry {
        Token token;
        Id owner;                 // empty: not owned
        const void* key;          // member listeners: which member
        std::function<void(Args...)> fn;
    };
    template <auto Member, class T> static constexpr char kMemberKey = 0;   // one address per member
    static bool Alive(const Entry& e) {
        if (!e.owner) return true;
        const HandleTable* table = HandleTable::Current();
        return table && table->BehaviourAt(e.owner) != nullptr;
    }
    Token Insert(Id owner, const void* key, std::function<void(Args...)> fn) {
        Token t = ++_nextToken;
        _entries.push_back(Entry{t, owner, key, std::move(fn)});
        return t;
    }

    std::vector<Entry> _entries;
    Token _nextToken = 0;
};

} // namespace vz
