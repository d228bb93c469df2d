#pragma once
namespace vz {
// Registers the animator, the animation controller asset and the animation system.
void RegisterAnimationTypes();
}
