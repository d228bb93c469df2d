#pragma once
// Multicast events of a fixed signature, for the game's event hubs.
//
//     void OnEnabled() override  { InGameEvents::PlayerDie.Add<&MoveOnPath::OnPlayerDie>(this); }
//     void OnDisabled() override { InGameEvents::PlayerDie.Remove<&MoveOnPath::OnPlayerDie>(this); }
//
// A handler is an object and a member function (or a free function): no allocation, and
// two handlers are equal exactly when they name the same function of the same object.
// Subscribing twice runs the handler twice; Remove takes away the most recent matching
// subscription and does nothing without one. Raise calls the list as it stood when the
// raise began, in subscription order; changes made during a raise count from the next
// raise. A handler that throws stops that raise.
#include "engine/core/TraceText.h"

#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

namespace vz {

// Records each raise when set (the transcript installs it); free when unset.
using EventTraceFn = void (*)(std::string_view hub, std::string_view name, std::string_view argument);
struct EventTrace {
    static inline EventTraceFn hook = nullptr;
};

template <class... Args> class Event {
    using Thunk = void (*)(void*, Args...);
    struct Handler {
        void* object;
        Thunk thunk;
        bool operator==(const Handler&) const = default;
    };
    // The list is shared with raises in progress: a change while one runs copies it first.
    struct List {
        std::vector<Handler> handlers;
        int raising = 0;
    };

public:
    constexpr Event(std::string_view hub = {}, std::string_view name = {}) : _hub(hub), _name(name) {}
    ~Event() { Release(_list); }
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    template <auto Member, class T> void Add(T* object) {
        Writable().handlers.push_back(Handler{object, &MemberThunk<Member, T>});
    }
    template <auto Member, class T> void Remove(T* object) { RemoveHandler(Handler{object, &MemberThunk<Member, T>}); }
    template <auto Function> void Add() { Writable().handlers.push_back(Handler{nullptr, &FreeThunk<Function>}); }
    template <auto Function> void Remove() { RemoveHandler(Handler{nullptr, &FreeThunk<Function>}); }

    void Raise(Args... args) {
        if (EventTrace::hook) [[unlikely]]
            EventTrace::hook(_hub, _name, TraceArguments(args...));
        List* list = _list;
        if (!list || list->handlers.empty()) return;
        ++list->raising;
        struct Guard {
            Event* self;
            List* list;
            ~Guard() {
                if (--list->raising == 0 && list != self->_list) delete list;
            }
        } guard{this, list};
        for (const Handler& h : list->handlers) h.thunk(h.object, args...);
    }

    std::size_t Count() const { return _list ? _list->handlers.size() : 0; }
    void Clear() { Writable().handlers.clear(); }
    std::string_view Name() const { return _name; }
    std::string_view Hub() const { return _hub; }

private:
    template <auto Member, class T> static void MemberThunk(void* o, Args... a) { (static_cast<T*>(o)->*Member)(a...); }
    template <auto Function> static void FreeThunk(void*, Args... a) { Function(a...); }

    static std::string TraceArguments(const Args&... args) {
        if constexpr (sizeof...(Args) == 0) return {};
        else return TraceText(args...);
    }

    List& Writable() {
        if (!_list) {
            _list = new List;
        } else if (_list->raising > 0) {
            List* copy = new List{_list->handlers, 0};
            _list = copy;   // the old list lives until its last raise ends
        }
        return *_list;
    }
    void RemoveHandler(const Handler& h) {
        if (!_list) return;
        for (std::size_t i = _list->handlers.size(); i-- > 0;)
            if (_list->handlers[i] == h) {
                auto& list = Writable().handlers;
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
    }
    static void Release(List* list) {
        if (list && list->raising == 0) delete list;
    }

    List* _list = nullptr;
    std::string_view _hub;
    std::string_view _name;
};

} // namespace vz
