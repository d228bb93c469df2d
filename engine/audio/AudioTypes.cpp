/*
 * Makes the audio catalogues and the audio system known by name; the catalogue kinds must be
 * declared before Content::Attach, which creates the catalogues from them.
 */
#include "engine/audio/AudioTypes.h"

#include "engine/audio/AudioItem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/content/Catalog.h"
#include "engine/scene/SystemCatalog.h"

namespace vz {

void RegisterAudioTypes() {
    CatalogKinds::Declare<AudioItem>();
    CatalogKinds::Declare<AudioCategory>();
    SystemCatalog::Declare("audio", 800, [](Runtime& rt) { return std::make_unique<AudioSystem>(rt); });
}

} // namespace vz
