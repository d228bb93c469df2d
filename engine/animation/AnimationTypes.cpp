/*
 * Puts the two animation types in the shared type registry and gives the system catalog a factory,
 * not a built system.
 */
#include "engine/animation/AnimationTypes.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/core/Register.h"
#include "engine/scene/SystemCatalog.h"

#include <memory>

namespace vz {

void RegisterAnimationTypes() {
    auto& registry = TypeRegistry::Instance();
    registry.Add<AnimationController>();
    registry.Add<Animator>();
    // The runtime's content must be reachable when this factory runs: the constructor resolves its
    // animation controllers.
    SystemCatalog::Declare("animation", 400, [](Runtime& runtime) { return std::make_unique<AnimationSystem>(runtime); });
}

} // namespace vz
