#pragma once
// The screen after a lost scene: try again (the same scene at full lives, with the
// "try_again" interstitial outside room 0), skip the scene by a rewarded "skip_room" ad
// (the next scene, or after the room's last scene the level-completed screen without the
// puzzle), or back to the menu. A cover lies over the skip button while no skip ad is
// ready.
#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "engine/time/Sequence.h"
#include "game/ingame_ui/EndScreen.h"

#include <memory>

namespace vz {
class Animator;
}
class IAdService;

class DefeathScreen final : public EndScreen {
    VZ_TYPE(DefeathScreen, EndScreen)
public:
    static inline vz::Ref<DefeathScreen> Instance;

    static void Describe(vz::Schema<DefeathScreen>& s);

    void ShowDefetahScreen();
    void OnAnimEventDefeatScreen();
    void OnTapToContinueButtonClick();
    void OnTryAgainButtonClick();
    void OnSkipButtonClick();
    void SetParametersIfTryAgainRewardAdFinished();
    void SetParametersIfSkipRoomRewardAdFinished();
    void OnTryAgainButtonDown();
    void OnTryAgainButtonUp();
    void OnSkipButtonDown();
    void OnSkipButtonUp();

    vz::Animator* ScreenAnimator() const { return _animator.Get(); }
    bool SkipCoverShown() const;

protected:
    void OnCreated() override;
    void OnBeforeFirstFrame() override;

private:
    vz::Sequence Open();
    vz::Sequence HideAfterSkip();
    IAdService* AdService();
    void Trigger(const char* name);

    vz::Ref<vz::Animator> _animator;
    vz::ObjectRef _disabledSkipButtonImage;
    std::shared_ptr<IAdService> _adService;
};
