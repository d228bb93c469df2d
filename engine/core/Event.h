#pragma once
// Multicast events of a fixed signature, for the game's event hubs.
//
//     void OnEnabled() override {
//         _onDie = InGameEvents::PlayerDie.Connect<&MoveOnPath::OnPlayerDie>(this);
//     }
//     vz::Connection _onDie;   // ends when the behaviour is disabled or destroyed
//
// A handler is an object and a member function (or a free function): no allocation, and
// two handlers are equal exactly when they name the same function of the same object.
// `Connect` subscribes and returns the connection that ends the subscription
// (engine/core/Connection.h); `Add` and `Remove` are the plain pair, for code that is not
// a behaviour (tests, the runner). Subscribing twice runs the handler twice; Remove takes
// away the most recent matching subscription and does nothing without one. Raise calls the
// list as it stood when the raise began, in subscription order; changes made during a
// raise (a subscription added or ended, a behaviour disabled or destroyed) count from the
// next raise. A handler that throws stops that raise.
//
// A hub's events are `OwnedEvent`s: everyone subscribes, only the hub raises them (through
// its On… operations).
#include "engine/core/Connection.h"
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
    // `links` runs beside `handlers`: the connection of each subscription, or null. A raise
    // reads only the first two members.
    struct List {
        std::vector<Handler> handlers;
        int raising = 0;
        std::vector<Connection*> links;
    };

public:
    constexpr Event(std::string_view hub = {}, std::string_view name = {}) : _hub(hub), _name(name) {}
    ~Event() {
        if (_list)
            for (Connection* c : _list->links)
                if (c) c->Detach();
        Release(_list);
    }
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // Subscribes until the returned connection ends (a behaviour's handler: also until the
    // behaviour is disabled or destroyed).
    template <auto Member, class T> [[nodiscard]] Connection Connect(T* object) {
        Connection c(this, &kSource, OwnerOf(object));
        Append(Handler{object, &MemberThunk<Member, T>}, &c);
        return c;
    }
    template <auto Function> [[nodiscard]] Connection Connect() {
        Connection c(this, &kSource, nullptr);
        Append(Handler{nullptr, &FreeThunk<Function>}, &c);
        return c;
    }
    template <auto Member, class T> void Add(T* object) { Append(Handler{object, &MemberThunk<Member, T>}, nullptr); }
    template <auto Member, class T> void Remove(T* object) { RemoveHandler(Handler{object, &MemberThunk<Member, T>}); }
    template <auto Function> void Add() { Append(Handler{nullptr, &FreeThunk<Function>}, nullptr); }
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
                if (--list->raising == 0 && list != self->_list) [[unlikely]] Drop(list);
            }
        } guard{this, list};
        for (const Handler& h : list->handlers) h.thunk(h.object, args...);
    }

    std::size_t Count() const { return _list ? _list->handlers.size() : 0; }
    // Drops every subscription; their connections turn empty.
    void Clear() {
        if (!_list) return;
        for (Connection* c : _list->links)
            if (c) c->Detach();
        List& list = Writable();
        list.handlers.clear();
        list.links.clear();
    }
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
            List* copy = new List{_list->handlers, 0, _list->links};
            _list = copy;   // the old list lives until its last raise ends
        }
        return *_list;
    }
    void Append(const Handler& h, Connection* link) {
        List& list = Writable();
        list.handlers.push_back(h);
        list.links.push_back(link);
    }
    void EraseAt(std::size_t i) {
        List& list = Writable();
        list.handlers.erase(list.handlers.begin() + static_cast<std::ptrdiff_t>(i));
        list.links.erase(list.links.begin() + static_cast<std::ptrdiff_t>(i));
    }
    void RemoveHandler(const Handler& h) {
        if (!_list) return;
        for (std::size_t i = _list->handlers.size(); i-- > 0;)
            if (_list->handlers[i] == h) {
                if (Connection* c = _list->links[i]) c->Detach();
                EraseAt(i);
                return;
            }
    }

    // What connections ask of their event. A raise reads only `handlers`, so a link can be
    // repointed in the list a raise is walking.
    static void EndLink(void* source, const Connection* c) {
        Event& e = *static_cast<Event*>(source);
        if (!e._list) return;
        for (std::size_t i = e._list->links.size(); i-- > 0;)
            if (e._list->links[i] == c) {
                e.EraseAt(i);
                return;
            }
    }
    static void MoveLink(void* source, const Connection* from, Connection* to) {
        Event& e = *static_cast<Event*>(source);
        if (!e._list) return;
        for (Connection*& c : e._list->links)
            if (c == from) {
                c = to;
                return;
            }
    }
    static constexpr Connection::Source kSource{&EndLink, &MoveLink};
    // A list replaced while it was being raised goes when its last raise ends; out of line,
    // so that a raise stays a loop.
    [[gnu::noinline]] static void Drop(List* list) { delete list; }
    static void Release(List* list) {
        if (list && list->raising == 0) delete list;
    }

    List* _list = nullptr;
    std::string_view _hub;
    std::string_view _name;
};

// An event only `Owner` raises: everyone else sees its subscribe side alone, so a caller
// cannot raise a hub's event by mistake — the hub's On… operation is the one way.
template <class Owner, class... Args> class OwnedEvent : private Event<Args...> {
    friend Owner;
    using Base = Event<Args...>;

public:
    using Base::Base;
    using Base::Add;
    using Base::Clear;
    using Base::Connect;
    using Base::Count;
    using Base::Hub;
    using Base::Name;
    using Base::Remove;
};

} // namespace vz
