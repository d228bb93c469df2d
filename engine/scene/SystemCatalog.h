#pragma once
// The engine modules that take part in every frame. Each module declares its system
// once (from RegisterEngineTypes) with a rank; every runtime makes one of each, called in
// rank order within each phase:
//   100 task queue   200 input and UI pointer   300 physics   400 animation   900 present
#include "engine/scene/RuntimeSystem.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vz {

class Runtime;

class SystemCatalog {
public:
    using Factory = std::function<std::unique_ptr<RuntimeSystem>(Runtime&)>;
    static void Declare(std::string name, int rank, Factory factory);
    struct Entry {
        std::string name;
        int rank;
        Factory factory;
    };
    // In rank order (ties: declaration order).
    static std::vector<Entry> All();
};

} // namespace vz
