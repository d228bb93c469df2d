#pragma once
// The random gift: a present drawn from a designer list (`Rewarded`) each time the screen is
// made, announced ("MORE " + name for coins, "NEW " + name otherwise), and on "get" paid and
// revealed ("50 COINS", "UNLOCKED PET!"). No thanks closes it at once; claim closes it
// 0.2 s later. Nothing in the game opens it by itself: scene data does (`ShowScreen`).
//
// Ours where the rules would fail: get and no thanks take the first press only (a second tap
// within the 0.2 s would pay twice); an empty list shows an empty title, no present and no
// get button, and pays nothing; a present without coins is granted by its kind — the next
// pet or the next skin — while one is still locked and made, otherwise it is told and its
// texts stay.
#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Sequence.h"
#include "game/menu/rewards/Reward.h"

#include <string>
#include <vector>

namespace vz {
class Animator;
class Button;
class Image;
class Text;
}
class CustomScreen;

class GiftScreen final : public vz::Behaviour {
    VZ_TYPE(GiftScreen, vz::Behaviour)
public:
    static constexpr float PressDelay = 0.2f;
    static constexpr float RevealDelay = 0.02f;

    static void Describe(vz::Schema<GiftScreen>& s);

    void ShowScreen();
    void HideScreen();
    void InitializationScreen();
    void OnGetButtonClick();
    void OnNoThanksButtonClick();
    void OnClaimButtonClick();
    void OnEventAnimUpdateText();

    int RandomGift() const { return _randomGift; }
    const Rewarded* Drawn() const;
    bool IsShown() const;

protected:
    void OnBeforeFirstFrame() override;

private:
    void Prepare();
    void Grant(const Rewarded& gift);
    vz::Sequence Get();
    vz::Sequence HideLater();

    std::vector<Rewarded> _giftGroup;
    vz::Ref<vz::Text> _topText;
    vz::ObjectRef _giftIcon;
    vz::Ref<vz::Image> _reward;
    vz::Ref<vz::Button> _getButton;
    vz::Ref<vz::Button> _claimButton;
    vz::Ref<vz::Button> _noThanksButton;

    vz::Ref<vz::Animator> _animator;
    vz::Ref<CustomScreen> _customScreen;
    int _randomGift = -1;
    bool _prepared = false;
    bool _initialised = false;
    bool _got = false;
};
