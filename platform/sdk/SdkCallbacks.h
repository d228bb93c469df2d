#pragma once
// One callback of an SDK stand-in: the handlers the game subscribed, called in
// subscription order. Subscribing answers a token to unsubscribe with. A raise calls the
// handlers as they stood when it began, so a handler may unsubscribe itself. Main thread
// only, like every SDK answer.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace vz::sdk {

template <class... Args> class SdkCallbacks {
public:
    using Handler = std::function<void(Args...)>;

    std::uint64_t Add(Handler handler) {
        const std::uint64_t token = _nextToken++;
        _handlers.emplace_back(token, std::move(handler));
        return token;
    }
    void Remove(std::uint64_t token) {
        for (auto it = _handlers.begin(); it != _handlers.end(); ++it)
            if (it->first == token) {
                _handlers.erase(it);
                return;
            }
    }
    void Raise(Args... args) const {
        const auto handlers = _handlers;
        for (const auto& [token, handler] : handlers)
            if (handler) handler(args...);
    }
    std::size_t Count() const { return _handlers.size(); }
    void Clear() { _handlers.clear(); }

private:
    std::vector<std::pair<std::uint64_t, Handler>> _handlers;
    std::uint64_t _nextToken = 1;
};

} // namespace vz::sdk
