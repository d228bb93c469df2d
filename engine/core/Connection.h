#pragma once
// A subscription that ends itself. `Connect` on an event (or on a control's listeners)
// returns one; the subscription ends when the connection is destroyed, reset or assigned
// over. Moving a connection moves the subscription: the moved-from handle reads as empty
// and the subscription ends once, from wherever it went.
//
// A connection made for a behaviour's own handler is also held by that behaviour (through
// its `ConnectionOwner` base), and the runtime ends every connection a behaviour holds
// right after its disabled hook — so a behaviour that subscribes when enabled is
// unsubscribed when disabled or destroyed without writing it:
//
//     void OnEnabled() override {
//         _onDie = InGameEvents::PlayerDie.Connect<&MoveOnPath::OnPlayerDie>(this);
//     }
//     vz::Connection _onDie;   // ends when this behaviour is disabled or destroyed
//
// When the event itself goes first, its connections turn empty (nothing to end).
#include <type_traits>
#include <utility>

namespace vz {

class Connection;

// Holds the connections made for it; ends them all on `EndConnections` and at its end.
class ConnectionOwner {
public:
    ConnectionOwner() = default;
    ~ConnectionOwner() { EndConnections(); }
    ConnectionOwner(const ConnectionOwner&) = delete;
    ConnectionOwner& operator=(const ConnectionOwner&) = delete;

    void EndConnections();
    bool HoldsConnections() const { return _first != nullptr; }

private:
    friend class Connection;
    Connection* _first = nullptr;
};

class Connection {
public:
    // What the subscribed-to list does for a connection: end its subscription, or follow
    // it to its new address.
    struct Source {
        void (*end)(void* source, const Connection* connection);
        void (*move)(void* source, const Connection* from, Connection* to);
    };

    Connection() = default;
    // Made by a list when it subscribes: `owner` (may be null) holds it from now on.
    Connection(void* source, const Source* ops, ConnectionOwner* owner) : _source(source), _ops(ops) { Link(owner); }
    Connection(Connection&& other) noexcept { Take(other); }
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            Reset();
            Take(other);
        }
        return *this;
    }
    ~Connection() { Reset(); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Ends the subscription (nothing when there is none); empty afterwards.
    void Reset() {
        if (!_source) return;
        void* source = std::exchange(_source, nullptr);
        Unlink();
        _ops->end(source, this);
    }
    bool Connected() const { return _source != nullptr; }
    explicit operator bool() const { return Connected(); }

    // For the list: it is going away (or dropped this subscription itself), so the
    // connection turns empty without calling back.
    void Detach() {
        _source = nullptr;
        Unlink();
    }

private:
    void Link(ConnectionOwner* owner) {
        _owner = owner;
        if (!owner) return;
        _next = owner->_first;
        if (_next) _next->_prev = this;
        owner->_first = this;
    }
    void Unlink() {
        if (!_owner) return;
        if (_prev) _prev->_next = _next;
        else _owner->_first = _next;
        if (_next) _next->_prev = _prev;
        _owner = nullptr;
        _prev = _next = nullptr;
    }
    void Take(Connection& other) {
        if (!other._source) return;
        _source = std::exchange(other._source, nullptr);
        _ops = other._ops;
        ConnectionOwner* owner = other._owner;
        other.Unlink();
        Link(owner);
        _ops->move(_source, &other, this);
    }

    void* _source = nullptr;
    const Source* _ops = nullptr;
    ConnectionOwner* _owner = nullptr;
    Connection* _prev = nullptr;
    Connection* _next = nullptr;
};

inline void ConnectionOwner::EndConnections() {
    while (_first) _first->Reset();
}

// The owner a subscription of `object`'s handler belongs to: the object itself when it
// holds connections (a behaviour), else none.
template <class T> ConnectionOwner* OwnerOf(T* object) {
    if constexpr (std::is_convertible_v<T*, ConnectionOwner*>) return object;
    else return nullptr;
}

} // namespace vz
