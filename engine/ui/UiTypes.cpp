/*
 * Makes the UI's component types, its sprite catalogue and its per-frame system known to the
 * engine in one call.
 */
#include "engine/ui/UiTypes.h"

#include "engine/content/Catalog.h"
#include "engine/core/Register.h"
#include "engine/scene/SystemCatalog.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/SpriteInfo.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace vz {

void RegisterUiTypes() {
    auto& r = TypeRegistry::Instance();
    r.Add<RectTransform>();
    r.Add<Canvas>();
    r.Add<CanvasGroup>();
    r.Add<RectMask>();
    r.Add<Image>();
    r.Add<RawImage>();
    r.Add<Text>();
    r.Add<Button>();
    r.Add<Dropdown>();
    r.Add<ScrollRect>();
    r.Add<HorizontalLayoutGroup>();
    r.Add<VerticalLayoutGroup>();
    CatalogKinds::Declare<SpriteInfo>();
    // The factory builds a separate system for the runtime it is given. UiSystem keeps a reference
    // to that runtime, so the runtime must outlive it. The 200 is the rank that places it after
    // the input snapshot.
    SystemCatalog::Declare("ui", 200, [](Runtime& runtime) { return std::make_unique<UiSystem>(runtime); });
}

} // namespace vz
