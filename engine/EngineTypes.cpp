#include "engine/EngineTypes.h"

#include "engine/animation/AnimationTypes.h"
#include "engine/async/AsyncTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/Register.h"
#include "engine/effects/EffectsTypes.h"
#include "engine/graphics/GraphicsTypes.h"

namespace vz {

void RegisterEngineTypes() {
    (void)TypeRegistry::Instance();
    RegisterAsyncTypes();
    RegisterGraphicsTypes();
    RegisterAnimationTypes();
    RegisterAudioTypes();
    RegisterEffectsTypes();
}

} // namespace vz
