/*
 * Turns a shop item's state into what its button shows, and reads that state back from the same
 * objects instead of keeping flags of its own. An unbound picture or mark is skipped by the
 * setters and reads as false in the getters.
 */
#include "game/menu/shop/ItemButton.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "platform/Device.h"

vz::Button* ItemButton::GetButton() const { return GetComponent<vz::Button>(); }

void ItemButton::SetOwned(bool owned) {
    if (vz::Button* b = GetButton()) {
        b->SetEnabled(owned);
        b->SetInteractable(owned);
    }
    if (vz::Image* icon = _unlockSkinIcon.Get()) icon->Object().SetActive(owned);
    if (vz::SceneObject* padlock = _lockSkinIcon.Get()) padlock->SetActive(!owned);
}

// Both properties that SetOwned writes must be true, so switching off either one elsewhere makes
// the item read as locked.
bool ItemButton::Owned() const {
    const vz::Button* b = GetButton();
    return b && b->Enabled() && b->Interactable();
}

void ItemButton::SetSelected(bool selected) {
    if (vz::SceneObject* bg = _selectedBackgroundImage.Get()) bg->SetActive(selected);
}

bool ItemButton::Selected() const {
    const vz::SceneObject* bg = _selectedBackgroundImage.Get();
    return bg && bg->ActiveSelf();
}

void ItemButton::SetNotificationShown(bool shown) {
    if (vz::SceneObject* mark = _notification.Get()) mark->SetActive(shown);
}

bool ItemButton::NotificationShown() const {
    const vz::SceneObject* mark = _notification.Get();
    return mark && mark->ActiveSelf();
}

void ItemButton::OnButtonClickDown() {
    if (vz::Animator* a = _animator.Get()) a->SetTrigger(std::string(SmallTrigger()));
}

// The vibration comes on release, not on press, and does not depend on the animator being bound.
void ItemButton::OnButtonClickUp() {
    if (vz::Animator* a = _animator.Get()) a->SetTrigger(std::string(BigTrigger()));
    vz::Device::Vibrate();
}
