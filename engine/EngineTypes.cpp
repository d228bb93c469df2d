#include "engine/EngineTypes.h"

#include "engine/async/AsyncTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/Register.h"
#include "engine/effects/EffectsTypes.h"
#include "engine/graphics/GraphicsTypes.h"

namespace vz {

void RegisterEngineTypes() {
    // The runtime's components (colliders, animators, canvases …) register here as they land.
    (void)TypeRegistry::Instance();
    RegisterAsyncTypes();
    RegisterGraphicsTypes();
    RegisterAudioTypes();
    RegisterEffectsTypes();
}

} // namespace vz
