#pragma once
// Listeners that code adds to a UI control (a button's click, a drop-down's new value).
// A listener is a function, optionally owned by a behaviour: an owned listener is skipped
// and dropped once its owner is destroyed, so a screen that forgets to remove its listener
// never gets called after it is gone.
//
//     _onUnlock = _button->OnClick().Connect<&ItemScreen::OnUnlockClick>(this);   // until disabled
//     _onSkin = _button->OnClick().Connect(*this, [this, i] { ChooseSkin(i); });  // the same, a lambda
//     _button->OnClick().Add<&ItemScreen::OnUnlockClick>(this);      // until this screen is destroyed
//     auto token = _button->OnClick().Add([] { … });                 // lives until removed
//
// `Connect` returns a connection (engine/core/Connection.h) that ends the listener when it
// is reset or destroyed, and when the owning behaviour is disabled or destroyed.
//
// Listeners run in the order they were added; changes made while they run count from the
// next call. One that throws is logged and the others still run.
#include "engine/core/Connection.h"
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
    template <auto Member, class T> Token Add(T* owner) { return Insert(owner->GetId(), &kMemberKey<Member, T>, MemberCall<Member>(owner)); }
    template <auto Member, class T> [[nodiscard]] Connection Connect(T* owner) {
        Connection c(this, &kSource, owner);
        Insert(owner->GetId(), &kMemberKey<Member, T>, MemberCall<Member>(owner), &c);
        return c;
    }
    [[nodiscard]] Connection Connect(Behaviour& owner, std::function<void(Args...)> fn) {
        Connection c(this, &kSource, &owner);
        Insert(owner.GetId(), nullptr, std::move(fn), &c);
        return c;
    }
    ~UiListeners() {
        for (Entry& e : _entries)
            if (e.link) e.link->Detach();
    }
    UiListeners() = default;
    UiListeners(const UiListeners&) = delete;
    UiListeners& operator=(const UiListeners&) = delete;
    // Removes the most recent listener `Add<Member>(owner)` added.
    template <auto Member, class T> void Remove(T* owner) {
        for (std::size_t i = _entries.size(); i-- > 0;)
            if (_entries[i].key == &kMemberKey<Member, T> && _entries[i].owner == owner->GetId()) {
                EraseAt(i);
                return;
            }
    }
    void Remove(Token token) {
        for (std::size_t i = _entries.size(); i-- > 0;)
            if (_entries[i].token == token) EraseAt(i);
    }
    void Clear() {
        for (std::size_t i = _entries.size(); i-- > 0;) EraseAt(i);
    }

    // Listeners whose owner (if any) still exists.
    std::size_t Count() const {
        std::size_t n = 0;
        for (const auto& e : _entries)
            if (Alive(e)) ++n;
        return n;
    }

    // Calls every live listener; `control` names the control in the log when one fails.
    void Invoke(Behaviour& control, const char* what, Args... args) {
        for (std::size_t i = _entries.size(); i-- > 0;)
            if (!Alive(_entries[i])) EraseAt(i);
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
        Connection* link = nullptr;   // the connection that ends it, if any
    };
    template <auto Member, class T> static constexpr char kMemberKey = 0;   // one address per member
    static bool Alive(const Entry& e) {
        if (!e.owner) return true;
        const HandleTable* table = HandleTable::Current();
        return table && table->BehaviourAt(e.owner) != nullptr;
    }
    template <auto Member, class T> static std::function<void(Args...)> MemberCall(T* owner) {
        Ref<T> ref(owner);
        return [ref](Args... args) {
            if (T* t = ref.Get()) (t->*Member)(args...);
        };
    }
    Token Insert(Id owner, const void* key, std::function<void(Args...)> fn, Connection* link = nullptr) {
        Token t = ++_nextToken;
        _entries.push_back(Entry{t, owner, key, std::move(fn), link});
        return t;
    }
    void EraseAt(std::size_t i) {
        if (Connection* c = _entries[i].link) c->Detach();
        _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(i));
    }

    // What connections ask of their listeners (Invoke calls a copy, so changes are safe).
    static void EndLink(void* source, const Connection* c) {
        auto& entries = static_cast<UiListeners*>(source)->_entries;
        std::erase_if(entries, [c](const Entry& e) { return e.link == c; });
    }
    static void MoveLink(void* source, const Connection* from, Connection* to) {
        for (Entry& e : static_cast<UiListeners*>(source)->_entries)
            if (e.link == from) e.link = to;
    }
    static constexpr Connection::Source kSource{&EndLink, &MoveLink};

    std::vector<Entry> _entries;
    Token _nextToken = 0;
};

} // namespace vz
