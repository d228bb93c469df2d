#include "engine/graphics/GraphicsTypes.h"

#include "engine/content/Catalog.h"
#include "engine/core/Register.h"
#include "engine/graphics/GraphicsSystem.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/PostProcessVolume.h"
#include "engine/graphics/RenderingConfiguration.h"
#include "engine/scene/SystemCatalog.h"

namespace vz {

void RegisterGraphicsTypes() {
    auto& r = TypeRegistry::Instance();
    r.Add<MeshRenderer>();
    r.Add<PostProcessVolume>();
    CatalogKinds::Declare<RenderingConfiguration>();
    // Before the UI pointer (200): a resolution change is in place when the UI lays out.
    SystemCatalog::Declare("graphics", 150, [](Runtime& rt) { return std::make_unique<GraphicsSystem>(rt); });
}

} // namespace vz
