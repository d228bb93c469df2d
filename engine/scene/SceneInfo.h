#pragma once
// What the scene-loaded notification tells its handlers.
#include "engine/core/Enum.h"

#include <string>

namespace vz {

struct SceneInfo {
    std::string name;
    int buildIndex = -1;
};

VZ_ENUM_CLASS(SceneLoadMode, Single)

} // namespace vz
