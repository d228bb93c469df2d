#pragma once
// The coin-reward celebration (the spinning wheel's coin wins): the coins won in its text,
// the slot's picture in its icon, stars and fireworks over the text and a glow round the
// icon, a ray turning behind it while it is fully shown. The wheel fills the text and the
// icon (`RewardText`, `RewardIcon`, or `ShowCoins`) and shows it.
//
// Its claim first tells whoever waits for it (`ClaimClicked`: the wheel shows its coin
// counter again), then hides the screen after 0.2 s.
#include "engine/core/DataRefs.h"
#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Sequence.h"
#include "engine/ui/SpriteInfo.h"

namespace vz {
class Animator;
class CanvasGroup;
class Image;
class Text;
}
class CustomScreen;

class RewardScreen final : public vz::Behaviour {
    VZ_TYPE(RewardScreen, vz::Behaviour)
public:
    static constexpr float ShowDelay = 0.2f;
    // The claim button was pressed (before the screen hides).
    static inline vz::OwnedEvent<RewardScreen> ClaimClicked{"RewardScreen", "ClaimClicked"};

    static void Describe(vz::Schema<RewardScreen>& s);

    void ShowScreen();
    void HideScreen();
    void StartEffects();
    void RotateTopRay();
    void OnClaimButtonClick();
    void OnClaimButtonSmall();
    void OnClaimButtonBig();
    // The text reads `coins`, the icon shows `icon` at its own size; then ShowScreen().
    void ShowCoins(int coins, const vz::CatalogRef<vz::SpriteInfo>& icon);

    vz::Text* RewardText() const { return _rewardText.Get(); }
    void SetRewardText(vz::Text* text) { _rewardText = text; }
    vz::Image* RewardIcon() const { return _rewardIcon.Get(); }
    void SetRewardIcon(vz::Image* icon) { _rewardIcon = icon; }
    bool IsShown() const;

protected:
    void OnBeforeFirstFrame() override;
    void OnFrame() override;

private:
    void Prepare();
    vz::Sequence ShowLater();
    vz::Sequence HideLater();

    vz::Ref<vz::Text> _rewardText;
    vz::Ref<vz::Image> _rewardIcon;
    vz::ObjectRef _topRayImage;
    float _rayRotateSpeed = 20.f;
    vz::Ref<CustomScreen> _customScreen;
    vz::Ref<vz::Animator> _animator;
    vz::Ref<vz::CanvasGroup> _canvasGroup;
    bool _prepared = false;
};
