#pragma once
// Hooks that run once per app start, after the runtime exists and before the first
// scene's objects are created (the game's service start-up uses one).
#include <functional>
#include <vector>

namespace vz {

class AppStart {
public:
    using Hook = std::function<void()>;
    static void Add(Hook hook) { Hooks().push_back(std::move(hook)); }
    static void RunAll() {
        for (auto& h : Hooks()) h();
    }
    static void Clear() { Hooks().clear(); }

private:
    static std::vector<Hook>& Hooks() {
        static std::vector<Hook> hooks;
        return hooks;
    }
};

} // namespace vz
