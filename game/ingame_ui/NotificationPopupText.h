#pragma once
// A notification that slides across the screen ("INSUFFICIENT COINS"): its screen is shown,
// its animation (trigger "MoveText") moves the text and ends by hiding the screen again
// (animation event OnAnimEventHideScreen).
#include "engine/scene/Behaviour.h"

#include <string>

namespace vz {
class Animator;
class Text;
}
class CustomScreen;

class NotificationPopupText final : public vz::Behaviour {
    VZ_TYPE(NotificationPopupText, vz::Behaviour)
public:
    static inline vz::Ref<NotificationPopupText> Instance;

    static void Describe(vz::Schema<NotificationPopupText>& s);

    void ShowNotificationText(const std::string& text);
    void OnAnimEventHideScreen();

protected:
    void OnCreated() override;
    void OnBeforeFirstFrame() override;

private:
    vz::Ref<vz::Text> _notificationText;
    vz::Ref<CustomScreen> _customScreen;
    vz::Ref<vz::Animator> _animator;
};
