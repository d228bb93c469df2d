#pragma once
// The screen that closes a whole room after its last scene: it advances the stored
// progress (once), shows the room's relic and its coins ("X" and the count), offers to
// double the coins with the rewarded "double_gold" ad, pays them into the wallet (once)
// and decides what follows: a gift after the 2nd room, the village-unlock presentation
// after the 3rd, the village after the 6th, 9th, … while the buildings that must be built
// are unfinished, the menu otherwise.
//
// The room's coins count up when the screen opens (and again to twice as many when the
// double reward pays); at the payout they fly into the wallet's counter, which counts up
// as they land, and the screen moves on once the last has landed (0.5 s at the least).
// Without a counting text or a flight the figures are simply written.
#include "engine/core/DataRefs.h"
#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "engine/time/Sequence.h"
#include "game/ingame_ui/EndScreen.h"

#include <cstdint>
#include <string_view>

namespace vz {
class Animator;
class Button;
class Text;
}

// What comes after the level-completed screen.
enum class AfterRoom { Gift, VillageUnlock, Village, Menu };
std::string_view AfterRoomName(AfterRoom next);

class CoinFlight;
class CountingText;

class LevelCompletedScreen final : public EndScreen {
    VZ_TYPE(LevelCompletedScreen, EndScreen)
public:
    static inline vz::Ref<LevelCompletedScreen> Instance;
    // The least wait between the payout and the way to the menu.
    static constexpr float MenuWait = 0.5f;

    static void Describe(vz::Schema<LevelCompletedScreen>& s);

    // The victory music, then Show() and StartLevelCompletedAnimation() on the screen (the
    // victory screen's continue after a room's last scene, the defeat screen's paid skip).
    static void OpenAfterRoom();
    // `progress` is the rooms completed, this one included; `mustBeBuiltFinished` the stored
    // flag of the buildings that must be built.
    static AfterRoom ChooseNext(int progress, int mustBeBuiltFinished);

    void Show();
    void Hide() { HideScreen(); }
    void StartLevelCompletedAnimation();
    void CoinsToEndScreen(int coinscolected) { _colectedCoins = coinscolected; }
    void OnAnimEventDoubleReward();
    void OnAnimEventStartRelicImageScale();
    void OnDoubleRewardButtonClick();
    void OnNoThaknsButtonClick();
    void SetParametersIfDoubleRewardAdFinished();
    void OnDoubleRewardButtonDown();
    void OnDoubleRewardButtonUp();

    int ColectedCoins() const { return _colectedCoins; }
    bool DoubleRewardClicked() const { return _doubleRewardClicked; }
    bool Paid() const { return _paid; }
    bool DoubleGoldCoverShown() const;
    vz::Animator* ScreenAnimator() const { return _animator.Get(); }

protected:
    void OnCreated() override;
    void OnBeforeFirstFrame() override;
    void OnFrame() override;

private:
    void Prepare();
    vz::Sequence Open();
    vz::Sequence ToMenu(float wait);
    vz::Sequence ToGift(float wait, AfterRoom next);
    // A milestone visit: the coins land, then the fade to the village with the menu music.
    vz::Sequence ToVillage(float wait);
    // "X" and the room's coins; counted up over `seconds` where the text counts.
    void SetCoinsText(float seconds = 0.f);
    void SetButtonsInteractable(bool on);

    vz::Ref<vz::Text> _colectedCoinsText;
    vz::Ref<vz::Text> _currentLevelText;
    vz::Ref<vz::Button> _doubleRewardButton;
    vz::Ref<vz::Button> _noThanksButton;
    vz::ObjectRef _disabledDoubleGoldButton;
    vz::Ref<vz::Animator> _animator;
    vz::ObjectRef _relicIconImageRectTransform;
    vz::Ref<CountingText> _walletCoinsText;
    vz::Ref<CoinFlight> _coinFlight;
    float _coinsCountTime = 0.8f;
    std::int32_t _colectedCoins = 0;
    vz::TemplateRef _skinAndPetCanvas;
    bool _doubleRewardClicked = false;
    bool _prepared = false;
    bool _roomAdvanced = false;
    bool _paid = false;
};
