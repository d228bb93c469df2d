#pragma once
// The wheel of fortune: a menu screen with an eight-slot wheel. One spin is free every 12
// hours (the "SpinningWheel" timer); at other times a spin costs a rewarded ad
// ("spining_wheel", paid out through `SpinningWheelAd`). A slot pays coins, the next locked
// skin or the next locked pet.
//
// The reward is decided before the spin, when the wheel is prepared (`StartingPositions`:
// on every Show, on StartGameShow and 1 s after each spin): a weighted draw by `Chance`
// picks one reward, the labels are laid out so the drawn reward sits on slot 0, and the spin
// (an eased animation, with a motion blur) always ends with slot 0 under the pointer, give
// or take up to 21°. The coin group shows the wallet. Coin wins are celebrated on the coin-reward screen, pets and skins on
// the "NEW PET" / "NEW Skin" screen (RewardManager).
//
// The wheel's button stays hidden below room progress 4. The first menu visit of an app run
// with a free spin opens the wheel by itself (RewardManager's `FreeSpinn`), the very first
// time with the "wheel of fortune unlocked" intro.
//
// Ours where the rules would fail: the prepared list holds one entry per reward (a kind the
// wheel does not know, a pet or skin slot whose next item is not there or not made yet, all
// become 5000 coins), slots are labelled cyclically over the prepared list's length, an
// empty reward list switches the spin button off; a spin duration of 0 or less stands the
// wheel at its end at once; the end angle is worked out in 64 bits.
#include "engine/core/Color.h"
#include "engine/core/Connection.h"
#include "engine/core/DataRefs.h"
#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Sequence.h"
#include "engine/ui/SpriteInfo.h"
#include "game/menu/rewards/Reward.h"
#include "game/menu/wheel/PartOfSpinningWheel.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vz {
class Animator;
class Button;
class Image;
class Text;
}
class CustomScreen;
class RewardScreen;
class Timer;

class SpinningWheel final : public vz::Behaviour {
    VZ_TYPE(SpinningWheel, vz::Behaviour)
public:
    static inline vz::Ref<SpinningWheel> Instance;
    static constexpr std::string_view TimerTag = "SpinningWheel";
    static constexpr std::string_view UnlockedTitle = "wheel of fortune unlocked";
    static constexpr std::string_view Title = "wheel of fortune";
    static constexpr int ReplacementCoins = 5000;
    static constexpr int OpensAtProgress = 4;
    static constexpr float MaxEndOffset = 21.f;
    static constexpr float FreeSpinHours = 12.f;
    static constexpr float PressDelay = 0.2f;
    static constexpr float WinDelay = 0.3f;
    static constexpr float ResetDelay = 1.f;
    static constexpr float IconScale = 0.35f;

    static void Describe(vz::Schema<SpinningWheel>& s);

    void Show();
    void Hide();
    void StartGameShow();
    void OnSpinButtonClick();
    void OnSpinButtonClickDown();
    void OnSpinButtonUp();
    void CoinsGroupShow();
    void CoinsGroupHide();
    void OnAnimEventCallChangeBanerText();
    void OnAnimEventCallSpinButtonScaleLoop();
    void SpinButtonScaleLoop();
    void ResetSpiningValue();
    // The reward of the wheel's rewarded ad: the spin starts.
    void SetParametersIfSpinningWheelAdFinished();

    // ---- the wheel's arithmetic, for the wheel and its tests
    // The first index whose running sum of chances reaches `r` (in [0, 100]); `previous` when
    // none does (the weights add up to less than `r`).
    static int DrawReward(const std::vector<Reward>& rewards, float r, int previous);
    // −(fullCircles × 360 − offset), the product in 64 bits.
    static float FinalAngle(std::int32_t fullCircles, float offset);
    // Smootherstep: a³ (a (6a − 15) + 10).
    static float Ease(float a);
    // The text a slot shows for a reward: the coins in decimal, "PET" or "SKIN".
    static std::string SlotText(const Reward& reward);

    // The rewards of the slots (scene data); the wheel is laid out anew at the next Show.
    void SetListOfReward(std::vector<Reward> rewards) { _listOfReward = std::move(rewards); }
    int RewardValue() const { return _rewardValue; }
    bool FreeSpin() const { return _freeSpin; }
    bool WheelRotating() const { return _wheelRotating; }
    int RewardToGive() const { return _rewardToGive; }
    const Reward& RewardForShow() const { return _rewardForShow; }
    const std::vector<Reward>& PreparedRewards() const { return _listRewardsForSpinningWheel; }
    float StartAngle() const { return _startAngle; }
    float FinalAngleOfSpin() const { return _finalAngle; }
    float SpinDuration() const { return _spinDuration; }
    // How many spins this wheel has started (free and paid), for the transcript and tests.
    int Spins() const { return _spins; }

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnBeforeFirstFrame() override;
    void OnFrame() override;

private:
    void Prepare();
    void StartingPositions();
    void SetReward();
    void SetRewardToGive();
    void LabelSlot(std::size_t slot, const Reward& reward);
    Reward Replacement() const;
    void StartSpin(bool free);
    void AdvanceSpin(float deltaTime);
    void SetBlur(float alpha);
    void SetButtonsInteractable(bool on);
    void SetAdIcon(bool shown);
    void OnTimerFinished(const std::string& tag);
    void ShowWallet(int = 0);
    vz::Sequence ShowLater();
    vz::Sequence HideLater();
    vz::Sequence Intro();
    vz::Sequence LockButtons();
    vz::Sequence Win();
    vz::Sequence ResetAfterSpin();

    // Scene data.
    std::vector<PartOfSpinningWheel> _partsOfWheel;
    std::vector<Reward> _listOfReward;
    vz::ObjectRef _rotatingWheel;
    std::int32_t _fullCirlces = 5;
    vz::Ref<vz::Button> _spinButton;
    vz::ObjectRef _adIcon;
    float _spinDuration = 4.f;
    vz::Ref<vz::Button> _closeButton;
    vz::Ref<RewardScreen> _rewardScreen;
    vz::Ref<CustomScreen> _coinsGroup;
    vz::Ref<vz::Text> _coinsText;   // ours: the wallet in the coin group, kept up to date
    vz::CatalogRef<vz::SpriteInfo> _coinsSprite;
    vz::Ref<vz::Image> _blurImage;
    vz::Ref<vz::Text> _banerText;
    vz::ObjectRef _effectPlaceholder;

    // Runtime.
    vz::Ref<vz::Animator> _animator;
    vz::Ref<CustomScreen> _customScreen;
    bool _freeSpin = false;
    bool _wheelRotating = false;
    float _currentLerpRotationTime = 0.f;
    float _t = 0.f;
    float _startAngle = 0.f;
    float _finalAngle = 0.f;
    static constexpr std::array<float, 8> _sectorAngles = {0.f, 45.f, 90.f, 135.f, 180.f, 225.f, 270.f, 315.f};
    float _sectorAngleFloat = 0.f;
    float _activateButtonOffset = 1.f;
    int _rewardToGive = 0;
    Reward _rewardForShow;
    std::vector<Reward> _listRewardsForSpinningWheel;
    int _rewardValue = 0;
    vz::Color _blurColor = vz::Color::White();
    bool _prepared = false;
    int _spins = 0;
    vz::Connection _onTimerFinished;
    vz::Connection _onRewardClaimed;
    vz::Connection _onCoinsChanged;
};
