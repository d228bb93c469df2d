/*
 * Caches the object's canvas group on creation and switches opacity, raycast blocking and
 * interactivity together, so a hidden screen takes no touches. Without a group, Show and Hide do
 * nothing and IsShown returns false.
 */
#include "game/menu/CustomScreen.h"

#include "engine/ui/CanvasGroup.h"
#include "platform/Log.h"

void CustomScreen::OnCreated() {
    _canvasGroup = GetComponent<vz::CanvasGroup>();
    if (!_canvasGroup) vz::Log::Warning("Screen {} has no canvas group; it cannot be shown or hidden", Name());
}

vz::CanvasGroup* CustomScreen::GetCanvasGroup() const { return _canvasGroup.Get(); }

void CustomScreen::Show() {
    if (vz::CanvasGroup* g = _canvasGroup.Get()) {
        g->SetAlpha(1.f);
        g->SetBlocksRaycasts(true);
        g->SetInteractable(true);
    }
}

void CustomScreen::Hide() {
    if (vz::CanvasGroup* g = _canvasGroup.Get()) {
        g->SetAlpha(0.f);
        g->SetBlocksRaycasts(false);
        g->SetInteractable(false);
    }
}

bool CustomScreen::IsShown() const {
    const vz::CanvasGroup* g = _canvasGroup.Get();
    // A screen at half opacity, 0.5, does not count as shown.
    return g && g->Alpha() >= 1.f;
}
