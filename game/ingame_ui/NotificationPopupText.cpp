/*
 * Puts a text on its screen and starts the animation that carries it. The screen stays up until
 * the animation's own event hides it, so without that event it would remain visible.
 */
#include "game/ingame_ui/NotificationPopupText.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Text.h"
#include "game/shared/CustomScreen.h"

void NotificationPopupText::Describe(vz::Schema<NotificationPopupText>& s) {
    s.Field("_notificationText", &NotificationPopupText::_notificationText)
        .Method("ShowNotificationText", &NotificationPopupText::ShowNotificationText)
        .Method("OnAnimEventHideScreen", &NotificationPopupText::OnAnimEventHideScreen);
}

void NotificationPopupText::OnCreated() {
    // A later copy does not replace the instance already registered.
    if (!Instance) Instance = this;
    _customScreen = GetComponent<CustomScreen>();
    _animator = GetComponent<vz::Animator>();
}

void NotificationPopupText::OnBeforeFirstFrame() {
    if (CustomScreen* s = _customScreen.Get()) s->Hide();
}

void NotificationPopupText::ShowNotificationText(const std::string& text) {
    // The text is set before the screen is shown, so the previous message does not flash up.
    if (vz::Text* t = _notificationText.Get()) t->SetText(text);
    if (CustomScreen* s = _customScreen.Get()) s->Show();
    if (vz::Animator* a = _animator.Get()) a->SetTrigger("MoveText");
}

void NotificationPopupText::OnAnimEventHideScreen() {
    if (CustomScreen* s = _customScreen.Get()) s->Hide();
}
