/*
 * Draws one present at random, announces it, then pays and reveals it or lets the player decline.
 * InitializationScreen makes the draw and lays out the screen, and every later step reads that
 * draw through Drawn. Get and no thanks share `_got`, so whichever comes first shuts out the
 * other. Get pays before it reveals, and the reveal animation calls back to write the final title.
 * Both ways of closing bring the menu's pet back.
 */
#include "game/menu/gifts/GiftScreen.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/CoinCounter.h"
#include "game/core/NeededInstance.h"
#include "game/core/PlayerData.h"
#include "game/menu/display/UI_SkinAndPetCanvas.h"
#include "game/menu/rewards/RewardManager.h"
#include "game/menu/shop/ItemScreen.h"
#include "game/player/pets/PetAdapter.h"
#include "game/player/skins/SkinAdapter.h"
#include "game/shared/CustomScreen.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Transcript.h"

void GiftScreen::Describe(vz::Schema<GiftScreen>& s) {
    s.Field("_giftGroup", &GiftScreen::_giftGroup)
        .Field("_topText", &GiftScreen::_topText)
        .Field("_giftIcon", &GiftScreen::_giftIcon)
        .Field("_reward", &GiftScreen::_reward)
        .Field("_getButton", &GiftScreen::_getButton)
        .Field("_claimButton", &GiftScreen::_claimButton)
        .Field("_noThanksButton", &GiftScreen::_noThanksButton)
        .Method("ShowScreen", &GiftScreen::ShowScreen)
        .Method("HideScreen", &GiftScreen::HideScreen)
        .Method("InitializationScreen", &GiftScreen::InitializationScreen)
        .Method("OnGetButtonClick", &GiftScreen::OnGetButtonClick)
        .Method("OnNoThanksButtonClick", &GiftScreen::OnNoThanksButtonClick)
        .Method("OnClaimButtonClick", &GiftScreen::OnClaimButtonClick)
        .Method("OnEventAnimUpdateText", &GiftScreen::OnEventAnimUpdateText);
}

// Looks the components up once. ShowScreen, HideScreen and InitializationScreen call it
// themselves, since scene data may call them before the first frame.
void GiftScreen::Prepare() {
    if (_prepared) return;
    _prepared = true;
    _animator = GetComponent<vz::Animator>();
    _customScreen = GetComponent<CustomScreen>();
}

void GiftScreen::OnBeforeFirstFrame() {
    Prepare();
    // A draw already made by ShowScreen is kept; drawing again here could change a present the
    // player has already seen announced.
    if (!_initialised) InitializationScreen();
}

const Rewarded* GiftScreen::Drawn() const {
    // The index is -1 before the first draw and with an empty list, so callers get null and need
    // no range test of their own.
    if (_randomGift < 0 || _randomGift >= static_cast<int>(_giftGroup.size())) return nullptr;
    return &_giftGroup[static_cast<std::size_t>(_randomGift)];
}

bool GiftScreen::IsShown() const {
    // A const query cannot call Prepare, so it looks the component up itself when asked before
    // Prepare has run.
    const CustomScreen* screen = _customScreen ? _customScreen.Get() : GetComponent<CustomScreen>();
    return screen && screen->IsShown();
}

namespace {
void Switch(const vz::Behaviour* b, bool on) {
    // An element left unset in the scene data is passed over, so the layout below needs no null
    // tests.
    if (b) b->Object().SetActive(on);
}
void Switch(const vz::ObjectRef& o, bool on) {
    if (vz::SceneObject* object = o.Get()) object->SetActive(on);
}
void Takes(vz::Button* b, bool on) {
    if (b) b->SetInteractable(on);
}
} // namespace

void GiftScreen::InitializationScreen() {
    Prepare();
    _initialised = true;
    // A fresh draw makes the buttons count again: without this, a press made on the earlier
    // present would block the new one.
    _got = false;
    vz::Text* title = _topText.Get();
    // With no entries there is no valid index to draw. No thanks stays on and takes presses, so
    // the player can still leave the screen.
    if (_giftGroup.empty()) {
        vz::Log::Warning("GiftScreen {}: the gift list is empty; there is nothing to give", Name());
        _randomGift = -1;
        if (title) title->SetText("");
        Switch(_getButton.Get(), false);
        Switch(_reward.Get(), false);
        Switch(_giftIcon, false);
        Switch(_claimButton.Get(), false);
        Switch(_noThanksButton.Get(), true);
        Takes(_noThanksButton.Get(), true);
        return;
    }
    // The next lines index the list with this unchecked, so they rely on the upper bound being
    // left out: three entries must give 0, 1 or 2.
    _randomGift = vz::Random::Range(0, static_cast<int>(_giftGroup.size()));
    const Rewarded& gift = _giftGroup[static_cast<std::size_t>(_randomGift)];
    // A nonzero amount marks coins here, in Grant and in the final title, so the three must keep
    // the same test. Amount 50 with name "COINS" gives "MORE COINS"; amount 0 with name "PET"
    // gives "NEW PET".
    if (title) title->SetText((gift.Amount != 0 ? "MORE " : "NEW ") + gift.RewardName);
    if (vz::Image* present = _reward.Get()) present->SetSprite(gift.Icon);
    Switch(_getButton.Get(), true);
    Switch(_noThanksButton.Get(), true);
    Takes(_getButton.Get(), true);
    Takes(_noThanksButton.Get(), true);
    Switch(_giftIcon, true);
    Switch(_claimButton.Get(), false);
    Switch(_reward.Get(), false);
}

void GiftScreen::ShowScreen() {
    Prepare();
    if (!_initialised) InitializationScreen();
    UI_SkinAndPetCanvas::MenuPetShown(false);
    if (CustomScreen* screen = _customScreen.Get()) screen->Show();
    if (vz::Transcript::Enabled()) {
        const Rewarded* gift = Drawn();
        vz::Transcript::Record("gift", {{"screen", Object().PathName()}, {"present", gift ? gift->RewardName : std::string()},
                                        {"amount", gift ? gift->Amount : 0}});
    }
}

void GiftScreen::OnGetButtonClick() {
    // The first press is the one: a second within the wait would pay again.
    if (_got || !Drawn()) return;
    // Set before the sequence starts, because the payment comes only after PressDelay and a press
    // within that wait must find it set.
    _got = true;
    Takes(_getButton.Get(), false);
    Takes(_noThanksButton.Get(), false);
    Start(Get());
}

vz::Sequence GiftScreen::Get() {
    co_await vz::Seconds(PressDelay);
    // The draw is looked up after the wait, not carried across it: an initialisation in between
    // may have changed it.
    if (const Rewarded* gift = Drawn()) Grant(*gift);
    Switch(_getButton.Get(), false);
    Switch(_noThanksButton.Get(), false);
    Switch(_giftIcon, false);
    if (vz::Text* title = _topText.Get()) title->SetText("");
    co_await vz::Seconds(RevealDelay);
    Switch(_claimButton.Get(), true);
    Switch(_reward.Get(), true);
    // The title was emptied above and is filled by the animation's event. Without an animator that
    // event would never come, so it is called directly.
    if (vz::Animator* a = _animator.Get()) a->SetTrigger("StartGiftShow");
    else OnEventAnimUpdateText();
}

void GiftScreen::Grant(const Rewarded& gift) {
    // The amount decides before the kind does: an entry of kind PET with amount 50 pays 50 coins
    // and gives no pet.
    if (gift.Amount != 0) {
        CoinCounter::Instance().CoinsColected(gift.Amount);
        if (vz::Transcript::Enabled()) vz::Transcript::Record("gift", {{"screen", Object().PathName()}, {"paid", gift.Amount}});
        return;
    }
    // No coins: the present is the next pet or skin, while one is locked and made.
    RewardManager* rewards = NeededInstance<RewardManager>(*this);
    const PetAdapter* pets = rewards ? rewards->GetPetAdapter() : nullptr;
    const SkinAdapter* skins = rewards ? rewards->GetSkinAdapter() : nullptr;
    // The number of pets or skins doubles as the index of the next one, so they are granted in
    // list order. With 2 pets the entry at index 2 is given; if the list has only two entries, the
    // range check fails and the warning below is reached.
    const int nextPet = PlayerData::NumberOfPets(), nextSkin = PlayerData::NumberOfSkins();
    switch (gift.RewardType) {
    case Enumerations::Reward::PET:
        if (pets && nextPet >= 0 && nextPet < static_cast<int>(pets->PetData().size()) && pets->PetData()[static_cast<std::size_t>(nextPet)].Pet()) {
            rewards->WeGivePet(nextPet);
            if (ItemScreen* shop = ItemScreen::Instance.Get()) shop->ShowUnlockPetsButton();
            return;
        }
        break;
    case Enumerations::Reward::SKIN:
        if (skins && nextSkin >= 0 && nextSkin < static_cast<int>(skins->SkinData().size()) &&
            skins->SkinData()[static_cast<std::size_t>(nextSkin)].Skin()) {
            rewards->WeGiveSkin(nextSkin);
            if (ItemScreen* shop = ItemScreen::Instance.Get()) shop->ShowUnlockSkinButton();
            return;
        }
        break;
    // A coin entry with amount 0 lands here and is only logged.
    case Enumerations::Reward::COINS: break;
    }
    vz::Log::Warning("GiftScreen {}: the present \"{}\" ({}) has nothing left to grant; nothing is given", Name(), gift.RewardName,
                     vz::EnumName(gift.RewardType));
}

void GiftScreen::OnEventAnimUpdateText() {
    const Rewarded* gift = Drawn();
    vz::Text* title = _topText.Get();
    // Called by the reveal animation or straight from Get; without a draw or a title there is
    // nothing to write.
    if (!gift || !title) return;
    title->SetText(gift->Amount == 0 ? "UNLOCKED " + gift->RewardName + "!" : std::to_string(gift->Amount) + " " + gift->RewardName);
}

void GiftScreen::OnNoThanksButtonClick() {
    // Once get is pressed the payment is on its way, so declining must not close the screen under
    // the reveal.
    if (_got) return;
    _got = true;   // the present is turned down: get takes nothing more
    Takes(_getButton.Get(), false);
    Takes(_noThanksButton.Get(), false);
    if (CustomScreen* screen = _customScreen.Get()) screen->Hide();
    UI_SkinAndPetCanvas::MenuPetShown(true);
}

void GiftScreen::OnClaimButtonClick() { HideScreen(); }


void GiftScreen::HideScreen() {
    Prepare();
    Start(HideLater());
}

vz::Sequence GiftScreen::HideLater() {
    co_await vz::Seconds(PressDelay);
    if (CustomScreen* screen = _customScreen.Get()) screen->Hide();
    // The pet comes back only after the screen is told to hide, so it does not hover over it
    // during the delay.
    UI_SkinAndPetCanvas::MenuPetShown(true);
}
