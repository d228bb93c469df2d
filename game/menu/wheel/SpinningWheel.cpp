#include "game/menu/wheel/SpinningWheel.h"

#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Objects.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdKeys.h"
#include "game/ads/AdRequest.h"
#include "game/audio_quality/MusicAndSoundControl.h"
#include "game/core/AllTimeEvents.h"
#include "game/core/CoinCounter.h"
#include "game/core/NeededInstance.h"
#include "game/core/PlayerData.h"
#include "game/core/TimerManager.h"
#include "game/menu/ButtonControl.h"
#include "game/menu/ScreenManager.h"
#include "game/menu/display/UI_SkinAndPetCanvas.h"
#include "game/menu/rewards/RewardManager.h"
#include "game/menu/rewards/RewardScreen.h"
#include "game/menu/shop/ItemScreen.h"
#include "game/player/pets/PetAdapter.h"
#include "game/player/skins/SkinAdapter.h"
#include "game/shared/CustomScreen.h"
#include "game/shared/ParticleManager.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "platform/Transcript.h"

#include <algorithm>
#include <cmath>

void SpinningWheel::Describe(vz::Schema<SpinningWheel>& s) {
    s.Field("_partsOfWheel", &SpinningWheel::_partsOfWheel)
        .Field("_listOfReward", &SpinningWheel::_listOfReward)
        .Field("_rotatingWheel", &SpinningWheel::_rotatingWheel)
        .Field("_fullCirlces", &SpinningWheel::_fullCirlces)
        .Field("_spinButton", &SpinningWheel::_spinButton)
        .Field("_adIcon", &SpinningWheel::_adIcon)
        .Field("_spinDuration", &SpinningWheel::_spinDuration)
        .Field("_closeButton", &SpinningWheel::_closeButton)
        .Field("_rewardScreen", &SpinningWheel::_rewardScreen)
        .Field("_coinsGroup", &SpinningWheel::_coinsGroup)
        .Field("_coinsText", &SpinningWheel::_coinsText)
        .Field("_coinsSprite", &SpinningWheel::_coinsSprite)
        .Field("_blurImage", &SpinningWheel::_blurImage)
        .Field("_banerText", &SpinningWheel::_banerText)
        .Field("_effectPlaceholder", &SpinningWheel::_effectPlaceholder)
        .Method("Show", &SpinningWheel::Show)
        .Method("Hide", &SpinningWheel::Hide)
        .Method("StartGameShow", &SpinningWheel::StartGameShow)
        .Method("OnSpinButtonClick", &SpinningWheel::OnSpinButtonClick)
        .Method("OnSpinButtonClickDown", &SpinningWheel::OnSpinButtonClickDown)
        .Method("OnSpinButtonUp", &SpinningWheel::OnSpinButtonUp)
        .Method("CoinsGroupShow", &SpinningWheel::CoinsGroupShow)
        .Method("CoinsGroupHide", &SpinningWheel::CoinsGroupHide)
        .Method("OnAnimEventCallChangeBanerText", &SpinningWheel::OnAnimEventCallChangeBanerText)
        .Method("OnAnimEventCallSpinButtonScaleLoop", &SpinningWheel::OnAnimEventCallSpinButtonScaleLoop)
        .Method("ResetSpiningValue", &SpinningWheel::ResetSpiningValue);
}

// ---- arithmetic

int SpinningWheel::DrawReward(const std::vector<Reward>& rewards, float r, int previous) {
    std::int64_t sum = 0;
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        sum += rewards[i].Chance;
        if (r <= static_cast<float>(sum)) return static_cast<int>(i);
    }
    return previous;
}

float SpinningWheel::FinalAngle(std::int32_t fullCircles, float offset) {
    const std::int64_t turns = static_cast<std::int64_t>(fullCircles) * 360;
    return -(static_cast<float>(turns) - offset);
}

float SpinningWheel::Ease(float a) { return a * a * a * (a * (6.f * a - 15.f) + 10.f); }

std::string SpinningWheel::SlotText(const Reward& reward) {
    switch (reward.RewardType) {
    case Enumerations::Reward::PET: return "PET";
    case Enumerations::Reward::SKIN: return "SKIN";
    case Enumerations::Reward::COINS: break;
    }
    return std::to_string(reward.Ammount);
}

// ---- life

void SpinningWheel::OnCreated() {
    if (!Instance) Instance = this;
}

void SpinningWheel::OnEnabled() {
    _onTimerFinished = Timer::OnTimerFinished.Connect<&SpinningWheel::OnTimerFinished>(this);
    _onRewardClaimed = RewardScreen::ClaimClicked.Connect<&SpinningWheel::CoinsGroupShow>(this);
    _onCoinsChanged = AllTimeEvents::ChangingAmountOfCoins.Connect<&SpinningWheel::ShowWallet>(this);
}

void SpinningWheel::ShowWallet(int) {
    if (vz::Text* t = _coinsText.Get()) t->SetText(std::to_string(PlayerData::Coins()));
}

void SpinningWheel::Prepare() {
    if (_prepared) return;
    _prepared = true;
    _animator = GetComponent<vz::Animator>();
    _customScreen = GetComponent<CustomScreen>();
}

void SpinningWheel::OnBeforeFirstFrame() {
    Prepare();
    ShowWallet();
    const TimerManager* timers = NeededInstance<TimerManager>(*this);
    const Timer* timer = timers ? timers->GetTimer(std::string(TimerTag)) : nullptr;
    SetBlur(0.f);
    vz::SceneObject* button = nullptr;
    if (ButtonControl* hub = ButtonControl::Instance.Get()) button = hub->SpinningWheelButton();
    if (PlayerData::ProgressRoom() < OpensAtProgress) {
        if (button) button->SetActive(false);
        return;
    }
    if (button) button->SetActive(true);
    if (timer && !timer->IsTimerFinished()) {
        _freeSpin = false;
        SetAdIcon(true);
        return;
    }
    _freeSpin = true;
    SetAdIcon(false);
    if (RewardManager* rewards = RewardManager::Instance.Get(); rewards && rewards->FreeSpinn()) {
        rewards->SetFreeSpinn(false);
        StartGameShow();
    }
}

void SpinningWheel::OnTimerFinished(const std::string& tag) {
    if (tag != TimerTag) return;
    _freeSpin = true;
    SetAdIcon(false);
    if (vz::Animator* a = _animator.Get()) a->SetBool("SpinButtonScaleLoop", true);
    if (vz::Transcript::Enabled()) vz::Transcript::Record("wheel", {{"object", Object().PathName()}, {"free_spin", true}});
}

void SpinningWheel::SetAdIcon(bool shown) {
    if (vz::SceneObject* icon = _adIcon.Get()) icon->SetActive(shown);
}

void SpinningWheel::SetBlur(float alpha) {
    _blurColor.a = alpha;
    if (vz::Image* blur = _blurImage.Get()) blur->SetColor(_blurColor);
}

void SpinningWheel::SetButtonsInteractable(bool on) {
    if (vz::Button* b = _spinButton.Get()) b->SetInteractable(on && !_listRewardsForSpinningWheel.empty());
    if (vz::Button* b = _closeButton.Get()) b->SetInteractable(on);
}

// ---- opening and closing

void SpinningWheel::Show() {
    Prepare();
    StartingPositions();
    Start(ShowLater());
}

vz::Sequence SpinningWheel::ShowLater() {
    co_await vz::Seconds(PressDelay);
    UI_SkinAndPetCanvas::MenuPetShown(false);
    if (ScreenManager* screens = NeededInstance<ScreenManager>(*this)) screens->ShowScreen(Object().Name());
    SpinButtonScaleLoop();
    if (vz::Transcript::Enabled())
        vz::Transcript::Record("wheel", {{"object", Object().PathName()}, {"shown", true}, {"free_spin", _freeSpin}});
}

void SpinningWheel::Hide() {
    UI_SkinAndPetCanvas::MenuPetShown(true);
    Start(HideLater());
}


vz::Sequence SpinningWheel::HideLater() {
    co_await vz::Seconds(PressDelay);
    if (ScreenManager* screens = NeededInstance<ScreenManager>(*this)) screens->HideScreen(Object().Name());
    // Shown by itself (the intro), the screen is not on the manager's stack.
    if (CustomScreen* screen = _customScreen.Get(); screen && screen->IsShown()) screen->Hide();
    if (vz::Transcript::Enabled()) vz::Transcript::Record("wheel", {{"object", Object().PathName()}, {"shown", false}});
}

void SpinningWheel::StartGameShow() {
    Prepare();
    StartingPositions();
    CoinsGroupHide();
    if (vz::Button* close = _closeButton.Get()) close->Object().SetActive(false);
    if (CustomScreen* screen = _customScreen.Get()) screen->Show();
    if (vz::Transcript::Enabled())
        vz::Transcript::Record("wheel", {{"object", Object().PathName()}, {"shown", true}, {"by_itself", true},
                                         {"intro", PlayerData::SpinningWheelUnlocked() == 0}});
    Start(Intro());
}

vz::Sequence SpinningWheel::Intro() {
    // The display puts the menu's pet out at its own start, after this one's.
    co_await vz::NextFrame();
    UI_SkinAndPetCanvas::MenuPetShown(false);
    auto showControls = [this] {
        CoinsGroupShow();
        if (vz::Button* close = _closeButton.Get()) close->Object().SetActive(true);
    };
    if (PlayerData::SpinningWheelUnlocked() != 0) {
        showControls();
        SpinButtonScaleLoop();
        co_return;
    }
    if (vz::Animator* a = _animator.Get()) a->SetBool("ShowSpinningWheel", true);
    if (vz::Text* title = _banerText.Get()) title->SetText(std::string(UnlockedTitle));
    co_await vz::Seconds(0.25);
    if (ParticleManager* particles = NeededInstance<ParticleManager>(*this))
        if (vz::SceneObject* at = _effectPlaceholder.Get())
            particles->InstantiateParticleEffect("CharacterWinOrDefeatEffect", at->Position(), at, true);
    co_await vz::Seconds(0.35);
    if (ParticleManager* particles = NeededInstance<ParticleManager>(*this))
        if (vz::Text* title = _banerText.Get())
            particles->InstantiateParticleEffect("VictoryFireworksEffect", title->Object().Position(), &title->Object(), true);
    co_await vz::Seconds(1.3);
    showControls();
    PlayerData::SetSpinningWheelUnlocked(1);
}

void SpinningWheel::CoinsGroupShow() {
    if (CustomScreen* coins = _coinsGroup.Get()) coins->Show();
}
void SpinningWheel::CoinsGroupHide() {
    if (CustomScreen* coins = _coinsGroup.Get()) coins->Hide();
}

// The intro's title ends here: the intro is not played again.
void SpinningWheel::OnAnimEventCallChangeBanerText() {
    if (vz::Text* title = _banerText.Get()) title->SetText(std::string(Title));
    if (vz::Animator* a = _animator.Get()) a->SetBool("ShowSpinningWheel", false);
}

void SpinningWheel::OnAnimEventCallSpinButtonScaleLoop() { SpinButtonScaleLoop(); }

void SpinningWheel::SpinButtonScaleLoop() {
    if (vz::Animator* a = _animator.Get()) a->SetBool("SpinButtonScaleLoop", _freeSpin);
}

void SpinningWheel::OnSpinButtonClickDown() {
    if (vz::Animator* a = _animator.Get()) a->SetTrigger("SpinButtonSmall");
}
void SpinningWheel::OnSpinButtonUp() {
    if (vz::Animator* a = _animator.Get()) a->SetTrigger("SpinButtonBig");
}

// ---- preparing

void SpinningWheel::StartingPositions() {
    _startAngle = _sectorAngles[static_cast<std::size_t>(vz::Random::Range(0, static_cast<int>(_sectorAngles.size())))];
    _sectorAngleFloat = vz::Random::Range(-MaxEndOffset, MaxEndOffset);
    if (vz::SceneObject* wheel = _rotatingWheel.Get()) wheel->SetLocalEulerAngles(vz::Vec3(0.f, 0.f, -_startAngle));
    _finalAngle = FinalAngle(_fullCirlces, _sectorAngleFloat);
    SetReward();
}

Reward SpinningWheel::Replacement() const {
    Reward coins;
    coins.RewardType = Enumerations::Reward::COINS;
    coins.Ammount = ReplacementCoins;
    coins.Chance = 0;
    coins.Icon = _coinsSprite;
    return coins;
}

void SpinningWheel::SetReward() {
    _listRewardsForSpinningWheel.clear();
    const RewardManager* rewards = RewardManager::Instance.Get();
    const PetAdapter* pets = rewards ? rewards->GetPetAdapter() : nullptr;
    const SkinAdapter* skins = rewards ? rewards->GetSkinAdapter() : nullptr;
    for (const Reward& entry : _listOfReward) {
        Reward prepared = entry;
        switch (entry.RewardType) {
        case Enumerations::Reward::COINS: break;
        case Enumerations::Reward::PET: {
            // The next locked pet, when there is one to grant (its model made).
            const int next = PlayerData::NumberOfPets();
            const bool grantable = pets && next >= 0 && next < static_cast<int>(pets->PetData().size()) &&
                                   pets->PetData()[static_cast<std::size_t>(next)].Pet();
            if (grantable) prepared.Icon = pets->PetData()[static_cast<std::size_t>(next)].PetIcon();
            else prepared = Replacement();
            break;
        }
        case Enumerations::Reward::SKIN: {
            // A skin not made yet would be granted as nothing.
            const int next = PlayerData::NumberOfSkins();
            const bool grantable = skins && next >= 0 && next < static_cast<int>(skins->SkinData().size()) &&
                                   skins->SkinData()[static_cast<std::size_t>(next)].Skin();
            if (!grantable) prepared = Replacement();
            break;
        }
        default:
            vz::WarnOncePerScene(*this, "unknown reward", "SpinningWheel: a reward of an unknown kind ({}) pays {} coins instead",
                                 static_cast<int>(entry.RewardType), ReplacementCoins);
            prepared = Replacement();
            break;
        }
        _listRewardsForSpinningWheel.push_back(prepared);
    }
    if (_listRewardsForSpinningWheel.empty()) {
        vz::Log::Error("SpinningWheel {}: the wheel has no rewards; the spin button is off", Name());
        if (vz::Button* spin = _spinButton.Get()) spin->SetInteractable(false);
        _rewardForShow = Reward{};
        return;
    }
    SetRewardToGive();
    const std::size_t n = _listRewardsForSpinningWheel.size();
    const std::size_t drawn = static_cast<std::size_t>(_rewardToGive) % n;
    _rewardToGive = static_cast<int>(drawn);
    _rewardForShow = _listRewardsForSpinningWheel[drawn];
    for (std::size_t k = 0; k < _partsOfWheel.size(); ++k) LabelSlot(k, _listRewardsForSpinningWheel[(drawn + k) % n]);
}

void SpinningWheel::SetRewardToGive() {
    const float r = vz::Random::Range(0.f, 100.f);
    _rewardToGive = DrawReward(_listOfReward, r, _rewardToGive);
}

void SpinningWheel::LabelSlot(std::size_t slot, const Reward& reward) {
    const PartOfSpinningWheel& part = _partsOfWheel[slot];
    if (vz::Text* t = part._partTextOfRewards.Get()) t->SetText(SlotText(reward));
    if (vz::Image* i = part._partIconOfRewards.Get()) {
        i->SetSprite(reward.Icon);
        i->SetNativeSize();
        i->Object().SetLocalScale(vz::Vec3(IconScale));
    }
}

void SpinningWheel::ResetSpiningValue() { Start(ResetAfterSpin()); }

// ---- spinning

void SpinningWheel::OnSpinButtonClick() {
    if (_wheelRotating) return;
    if (_listRewardsForSpinningWheel.empty()) {
        vz::Log::Warning("SpinningWheel {}: there is nothing to win; the wheel does not turn", Name());
        return;
    }
    if (_freeSpin) {
        StartSpin(true);
        SetAdIcon(true);
        if (vz::Animator* a = _animator.Get()) a->SetBool("SpinButtonScaleLoop", false);
        if (TimerManager* timers = NeededInstance<TimerManager>(*this)) {
            const std::string tag(TimerTag);
            timers->RemoveTimer(tag);
            vz::LocalDateTime end = vz::Platform::WallClock().Now();
            end.utcMicros += static_cast<std::int64_t>(FreeSpinHours * 3600.0) * 1000000;
            timers->AddTimer(Timer(tag, end));
        }
    } else {
        AdRequest::Offer(AdKeys::SPINNING_WHEEL_REWARDED, AdRequest::Fallback::ClearFocus);
    }
    Start(LockButtons());
}

vz::Sequence SpinningWheel::LockButtons() {
    SetButtonsInteractable(false);
    co_await vz::Seconds(std::max(0.f, _spinDuration) + _activateButtonOffset);
    SetButtonsInteractable(true);
}

void SpinningWheel::SetParametersIfSpinningWheelAdFinished() {
    if (_wheelRotating) {
        vz::Log::Warning("SpinningWheel {}: the wheel is turning already; the ad's spin is not started again", Name());
        return;
    }
    if (_listRewardsForSpinningWheel.empty()) {
        vz::Log::Warning("SpinningWheel {}: there is nothing to win; the ad's spin does not turn the wheel", Name());
        return;
    }
    StartSpin(false);
}

void SpinningWheel::StartSpin(bool free) {
    _wheelRotating = true;
    _currentLerpRotationTime = 0.f;
    ++_spins;
    if (vz::Button* spin = _spinButton.Get()) spin->SetInteractable(false);
    vz::Audio::Play("MinigameOpen");
    if (vz::Transcript::Enabled())
        vz::Transcript::Record("wheel", {{"object", Object().PathName()}, {"spin", free ? "free" : "ad"},
                                         {"reward", SlotText(_rewardForShow)}, {"end_angle", _finalAngle}});
    vz::Log::Info("The wheel turns ({} spin) for {}", free ? "a free" : "an ad's", SlotText(_rewardForShow));
    // A spin that takes no time stands at its end at once.
    if (_spinDuration <= 0.f) AdvanceSpin(0.f);
}

void SpinningWheel::OnFrame() {
    if (_wheelRotating) AdvanceSpin(vz::Time::DeltaTime());
}

void SpinningWheel::AdvanceSpin(float deltaTime) {
    _currentLerpRotationTime += deltaTime;
    bool stopping = false;
    if (_spinDuration <= 0.f || _currentLerpRotationTime > _spinDuration) {
        _currentLerpRotationTime = std::max(0.f, _spinDuration);
        stopping = true;
    }
    const float a = _spinDuration > 0.f ? _currentLerpRotationTime / _spinDuration : 1.f;
    _t = stopping ? 1.f : Ease(a);
    SetBlur(_t < 0.5f ? _t : 1.f - _t);
    // In double and brought within one turn before it reaches the transform: a large number
    // of turns would lose the end offset (and the pose) in single precision.
    const double from = -static_cast<double>(_startAngle);
    const double angle = stopping ? static_cast<double>(_finalAngle) : from + (static_cast<double>(_finalAngle) - from) * std::clamp(_t, 0.f, 1.f);
    if (vz::SceneObject* wheel = _rotatingWheel.Get()) wheel->SetLocalEulerAngles(vz::Vec3(0.f, 0.f, static_cast<float>(std::fmod(angle, 360.0))));
    if (!stopping) return;
    _wheelRotating = false;
    _startAngle = std::fmod(_finalAngle, 360.f);
    Start(Win());
    Start(ResetAfterSpin());
}

vz::Sequence SpinningWheel::Win() {
    co_await vz::Seconds(WinDelay);
    CoinsGroupHide();
    const Reward won = _rewardForShow;
    RewardManager* rewards = NeededInstance<RewardManager>(*this);
    if (vz::Transcript::Enabled())
        vz::Transcript::Record("wheel", {{"object", Object().PathName()}, {"won", SlotText(won)},
                                         {"coins", won.RewardType == Enumerations::Reward::COINS ? won.Ammount : 0}});
    switch (won.RewardType) {
    case Enumerations::Reward::PET:
        if (rewards) rewards->WeGivePet(PlayerData::NumberOfPets());
        if (ItemScreen* shop = ItemScreen::Instance.Get()) shop->ShowUnlockPetsButton();
        break;
    case Enumerations::Reward::SKIN:
        if (rewards) rewards->WeGiveSkin(PlayerData::NumberOfSkins());
        if (ItemScreen* shop = ItemScreen::Instance.Get()) shop->ShowUnlockSkinButton();
        break;
    case Enumerations::Reward::COINS: {
        _rewardValue = won.Ammount;
        CoinCounter::Instance().CoinsColected(_rewardValue);
        const std::size_t slots = _partsOfWheel.size();
        const vz::Image* slotIcon = slots > 0 ? _partsOfWheel[0]._partIconOfRewards.Get() : nullptr;
        MusicAndSoundControl::WithInstance(&MusicAndSoundControl::StartVictoryMusic);
        if (RewardScreen* screen = _rewardScreen.Get()) screen->ShowCoins(_rewardValue, slotIcon ? slotIcon->Sprite() : won.Icon);
        else vz::Log::Warning("SpinningWheel {}: no coin-reward screen to show the {} coins won (they are paid)", Name(), _rewardValue);
        break;
    }
    }
}

vz::Sequence SpinningWheel::ResetAfterSpin() {
    co_await vz::Seconds(ResetDelay);
    StartingPositions();
    _currentLerpRotationTime = 0.f;
    SetAdIcon(true);
    _freeSpin = false;
    if (vz::Button* spin = _spinButton.Get()) spin->SetInteractable(!_listRewardsForSpinningWheel.empty());
}
