#pragma once
// A button of the shop's grids (the two kinds, `SkinCharacter` and `PetsButton`, have the
// same shape): the item's icon when owned, a padlock picture when locked, the background
// that marks the chosen item, a notification mark and the button's animator (its show and
// press animations). Its press chooses the item; the menu's button hub stores the choice
// (the button's own binding to `ButtonControl.ChangeCharacterSkin` / `ChangePet`).
#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Image.h"

#include <string_view>

namespace vz {
class Button;
}

class ItemButton : public vz::Behaviour {
    VZ_TYPE(ItemButton, vz::Behaviour)
public:
    static void Describe(vz::Schema<ItemButton>& s) {
        s.Field("_unlockSkinIcon", &ItemButton::_unlockSkinIcon)
            .Field("_lockSkinIcon", &ItemButton::_lockSkinIcon)
            .Field("_selectedBackgroundImage", &ItemButton::_selectedBackgroundImage)
            .Field("_notification", &ItemButton::_notification)
            .Field("_animator", &ItemButton::_animator)
            .Method("OnButtonClickDown", &ItemButton::OnButtonClickDown)
            .Method("OnButtonClickUp", &ItemButton::OnButtonClickUp);
    }

    vz::Image* UnlockSkinIcon() const { return _unlockSkinIcon.Get(); }
    vz::SceneObject* LockSkinIcon() const { return _lockSkinIcon.Get(); }
    vz::SceneObject* SelectedBackgroundImage() const { return _selectedBackgroundImage.Get(); }
    vz::SceneObject* Notification() const { return _notification.Get(); }
    vz::Animator* GetAnimator() const { return _animator.Get(); }
    // The button on the same object (its touch handling).
    vz::Button* GetButton() const;

    // Owned: the button takes touches, shows the item's icon and hides the padlock; locked:
    // the reverse.
    void SetOwned(bool owned);
    bool Owned() const;
    void SetSelected(bool selected);
    bool Selected() const;
    void SetNotificationShown(bool shown);
    bool NotificationShown() const;

    void OnButtonClickDown();
    void OnButtonClickUp();

protected:
    ItemButton() = default;
    // The names of the press animations' triggers and of the show animation's boolean.
    virtual std::string_view SmallTrigger() const = 0;
    virtual std::string_view BigTrigger() const = 0;

private:
    vz::Ref<vz::Image> _unlockSkinIcon;
    vz::ObjectRef _lockSkinIcon;
    vz::ObjectRef _selectedBackgroundImage;
    vz::ObjectRef _notification;
    vz::Ref<vz::Animator> _animator;
};
