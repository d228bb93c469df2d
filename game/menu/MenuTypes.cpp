#include "game/menu/MenuTypes.h"

#include "engine/core/Register.h"
#include "game/menu/CustomScreen.h"
#include "game/menu/TermsOfServicePopup.h"

void RegisterMenuTypes() {
    auto& r = vz::TypeRegistry::Instance();
    r.Add<CustomScreen>();
    r.Add<TermsOfServicePopup>();
}
