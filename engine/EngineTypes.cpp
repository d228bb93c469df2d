/*
 * Registers the engine's types one area after another, from async to effects, after first asking
 * for the type registry itself; the window benchmark calls it before it adds and loads its scene.
 */
#include "engine/EngineTypes.h"

#include "engine/animation/AnimationTypes.h"
#include "engine/async/AsyncTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/camera/CameraTypes.h"
#include "engine/core/Register.h"
#include "engine/effects/EffectsTypes.h"
#include "engine/graphics/GraphicsTypes.h"
#include "engine/physics/RegisterPhysics.h"
#include "engine/ui/UiTypes.h"

namespace vz {

void RegisterEngineTypes() {
    (void)TypeRegistry::Instance();
    RegisterAsyncTypes();
    RegisterGraphicsTypes();
    RegisterCameraTypes();
    RegisterUiTypes();
    RegisterPhysicsTypes();
    RegisterAnimationTypes();
    RegisterAudioTypes();
    RegisterEffectsTypes();
}

} // namespace vz
