// Headers almost every file of the project includes, compiled once per target.
#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <fmt/format.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Schema.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Runtime.h"
