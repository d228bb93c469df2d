/*
 * Drives the shop: its two tabs, the owned and chosen state of the buttons, the purchases and the
 * new-item notices. Stored counts from PlayerData are clamped to what the catalogues and button
 * lists hold, and ownership is a prefix of each list. InitialiaztionScreen sets this up, tab and
 * open or close handlers then switch pages, and OnFrame advances the staggered button animations
 * and the action buttons' pulse. A purchase commits its stored changes together first and
 * refreshes the buttons afterwards, because the refresh finds the new item from the raised count.
 */
#include "game/menu/shop/ItemScreen.h"

#include "engine/animation/Animator.h"
#include "engine/scene/WarnOnce.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/ads/AdKeys.h"
#include "game/ads/AdRequest.h"
#include "game/core/AllTimeEvents.h"
#include "game/core/CoinCounter.h"
#include "game/core/InGameEvents.h"
#include "game/core/NeededInstance.h"
#include "game/core/PlayerData.h"
#include "game/ingame_ui/NotificationPopupText.h"
#include "game/menu/ButtonControl.h"
#include "game/menu/ScreenManager.h"
#include "game/menu/display/UI_SkinAndPetCanvas.h"
#include "game/menu/rewards/RewardManager.h"
#include "game/menu/rewards/SkinAndPetScreen.h"
#include "game/menu/shop/PetsButton.h"
#include "game/menu/shop/SkinCharacter.h"
#include "game/player/pets/PetAdapter.h"
#include "game/player/skins/SkinAdapter.h"
#include "game/services/AnalyticsManager.h"
#include "game/shared/CustomScreen.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/Transcript.h"

#include <algorithm>

namespace {
// The catalogues sit with the RewardManager, so without one this is null. Callers test it or rely
// on a catalogue size above 0.
PetAdapter* Pets() {
    const RewardManager* rewards = RewardManager::Instance.Get();
    return rewards ? rewards->GetPetAdapter() : nullptr;
}
SkinAdapter* Skins() {
    const RewardManager* rewards = RewardManager::Instance.Get();
    return rewards ? rewards->GetSkinAdapter() : nullptr;
}
void Show(const vz::ObjectRef& o, bool shown) {
    if (vz::SceneObject* object = o.Get()) object->SetActive(shown);
}
void ShowPage(const vz::Ref<CustomScreen>& page, bool shown) {
    if (CustomScreen* p = page.Get()) shown ? p->Show() : p->Hide();
}
} // namespace

void ItemScreen::Describe(vz::Schema<ItemScreen>& s) {
    s.Field("_charactersGroupCustomScreen", &ItemScreen::_charactersGroupCustomScreen)
        .Field("_petsGroupCustomScreen", &ItemScreen::_petsGroupCustomScreen)
        .Field("_activeCharacterTab", &ItemScreen::_activeCharacterTab)
        .Field("_activePetsTab", &ItemScreen::_activePetsTab)
        .Field("_skinTabNotice", &ItemScreen::_skinTabNotice)
        .Field("_petTabNotice", &ItemScreen::_petTabNotice)
        .Field("_skinCharacterButtons", &ItemScreen::_skinCharacterButtons)
        .Field("_petsButtons", &ItemScreen::_petsButtons)
        .Field("_priceText", &ItemScreen::_priceText)
        .Field("_rewardForAdText", &ItemScreen::_rewardForAdText)
        .Field("_topBanerText", &ItemScreen::_topBanerText)
        .Field("_skinButtonsGroup", &ItemScreen::_skinButtonsGroup)
        .Field("_petButtonsGroup", &ItemScreen::_petButtonsGroup)
        .Field("_skinScrollRect", &ItemScreen::_skinScrollRect)
        .Field("_petScrollRect", &ItemScreen::_petScrollRect)
        .Field("_skinPrice", &ItemScreen::_skinPrice)
        .Field("_petsPrice", &ItemScreen::_petsPrice)
        .Field("_rewardForAd", &ItemScreen::_rewardForAd)
        .Field("_adButtonAnimator", &ItemScreen::_adButtonAnimator)
        .Field("_unlockButtonAnimator", &ItemScreen::_unlockButtonAnimator)
        .Field("_skinTabAnimator", &ItemScreen::_skinTabAnimator)
        .Field("_petTabAnimator", &ItemScreen::_petTabAnimator)
        .Field("_skinTabButton", &ItemScreen::_skinTabButton)
        .Field("_petTabButton", &ItemScreen::_petTabButton)
        .Field("_coinsText", &ItemScreen::_coinsText)
        .Method("ChangeCharacterSkin", &ItemScreen::ChangeCharacterSkin)
        .Method("ChangePet", &ItemScreen::ChangePet)
        .Method("ShowItemScreen", &ItemScreen::ShowItemScreen)
        .Method("HideItemScreen", &ItemScreen::HideItemScreen)
        .Method("OnCharactersTabButtonClick", &ItemScreen::OnCharactersTabButtonClick)
        .Method("OnPetsTabButtonClick", &ItemScreen::OnPetsTabButtonClick)
        .Method("OnUnlockButtonClick", &ItemScreen::OnUnlockButtonClick)
        .Method("OnWatchAdButtonClick", &ItemScreen::OnWatchAdButtonClick)
        .Method("OnAdButtonClickDown", &ItemScreen::OnAdButtonClickDown)
        .Method("OnAdButtonClickUp", &ItemScreen::OnAdButtonClickUp)
        .Method("OnUnlockButtonClickDown", &ItemScreen::OnUnlockButtonClickDown)
        .Method("OnUnlockButtonClickUp", &ItemScreen::OnUnlockButtonClickUp);
}

void ItemScreen::OnCreated() {
    if (!Instance) Instance = this;
    // StartStagger sets every other part of a stagger but not its flag, so the animator boolean of
    // each grid has to be named here before the first run.
    _skinStagger.flag = SkinCharacter::ShowBool;
    _petStagger.flag = PetsButton::ShowBool;
}

void ItemScreen::OnEnabled() { _onChangingAmountOfCoins = AllTimeEvents::ChangingAmountOfCoins.Connect<&ItemScreen::ShowCoins>(this); }

// The event's number is ignored and the total is read from the store, which is why the first call
// can pass 0.
void ItemScreen::ShowCoins(int) {
    if (vz::Text* t = _coinsText.Get()) t->SetText(std::to_string(PlayerData::Coins()));
}

void ItemScreen::ChangeCharacterSkin(int skin) {
    if (ButtonControl* menu = NeededInstance<ButtonControl>(*this)) menu->ChangeCharacterSkin(skin);
}

void ItemScreen::ChangePet(int pet) {
    if (ButtonControl* menu = NeededInstance<ButtonControl>(*this)) menu->ChangePet(pet);
}

// The scroll grids' deceleration rates are saved before anything can call StopGrid, which sets
// them to 0; saved later, 0 could be restored as the normal rate. Notices are checked last because
// InitialiaztionScreen may raise the pet count by granting the first pet.
void ItemScreen::OnBeforeFirstFrame() {
    ShowCoins(0);
    _canvasGroup = GetComponent<vz::CanvasGroup>();
    _customScreen = GetComponent<CustomScreen>();
    if (const vz::ScrollRect* grid = _skinScrollRect.Get()) _skinScrollDeceleration = grid->DecelerationRate();
    if (const vz::ScrollRect* grid = _petScrollRect.Get()) _petScrollDeceleration = grid->DecelerationRate();
    if (vz::Text* t = _rewardForAdText.Get()) t->SetText(std::to_string(_rewardForAd));
    InitialiaztionScreen();
    CheckForNotifications();
}

// ---- sizes: what the stored counts may index

int ItemScreen::SkinCatalogSize() const {
    // Without a catalogue the size is 0, so no skin counts as owned and BuySkin answers that more
    // are coming.
    const SkinAdapter* skins = Skins();
    return skins ? static_cast<int>(skins->SkinData().size()) : 0;
}

int ItemScreen::PetCatalogSize() const {
    const PetAdapter* pets = Pets();
    return pets ? static_cast<int>(pets->PetData().size()) : 0;
}

// The result can index both the catalogue and the button list. With 12 stored, 10 catalogue
// entries and 9 buttons, held is 9, a warning is given and 9 is returned; a negative count becomes
// 0. The stored number itself is left alone.
int ItemScreen::OwnedSkins() const {
    const int stored = PlayerData::NumberOfSkins();
    const int held = std::min(SkinCatalogSize(), static_cast<int>(_skinCharacterButtons.size()));
    if (stored > held)
        vz::WarnOncePerScene(*this, "skin count", "ItemScreen: {} skins are stored as owned, but the shop holds {}; the rest are left out",
                             stored, held);
    return std::clamp(stored, 0, held);
}

// Same rule as OwnedSkins: the smaller of catalogue and button list is the limit for every loop
// that indexes pets by this count.
int ItemScreen::OwnedPets() const {
    const int stored = PlayerData::NumberOfPets();
    const int held = std::min(PetCatalogSize(), static_cast<int>(_petsButtons.size()));
    if (stored > held)
        vz::WarnOncePerScene(*this, "pet count", "ItemScreen: {} pets are stored as owned, but the shop holds {}; the rest are left out",
                             stored, held);
    return std::clamp(stored, 0, held);
}

// A stored price above 0 wins over the scene's. With 0 stored and 500 in the scene the price is
// 500.
int ItemScreen::SkinPrice() const { return PlayerData::SkinPrice() > 0 ? PlayerData::SkinPrice() : _skinPrice; }
int ItemScreen::PetPrice() const { return PlayerData::PetPrice() > 0 ? PlayerData::PetPrice() : _petsPrice; }

// Copies the typed list into references to the base class, so one stagger routine can serve both
// grids.
std::vector<vz::Ref<ItemButton>> ItemScreen::SkinItems() const {
    return {_skinCharacterButtons.begin(), _skinCharacterButtons.end()};
}

std::vector<vz::Ref<ItemButton>> ItemScreen::PetItems() const { return {_petsButtons.begin(), _petsButtons.end()}; }

// ---- initialisation

void ItemScreen::GrantFirstPet() {
    // Applies after the first room and while no pet is chosen (-1). Selecting pet 0 below is what
    // keeps later starts from granting it again.
    if (PlayerData::ProgressRoom() <= 1 || PlayerData::SelectedPetType() != -1) return;
    PetAdapter* pets = Pets();
    if (!pets || pets->PetData().empty()) {
        vz::WarnOncePerScene(*this, "first pet", "ItemScreen: there is no pet catalogue; the first pet cannot be given");
        return;
    }
    // A store that already owns pet 0 without a choice gets it chosen, not a second pet.
    if (PlayerData::NumberOfPets() <= 0) {
        AnalyticsManager::LogEvent("pet_unlock", "pet_name", vz::EnumName(pets->PetData().front().PetType()));
        PlayerData::SetNumberOfPets(1);
    }
    // Raised only from 0 or less, so a value already stored is kept.
    if (PlayerData::PetEnabled() <= 0) PlayerData::SetPetEnabled(1);
    pets->SelectPet(0);
    PlayerData::SetPetNotificationSeen(0);
    if (vz::Transcript::Enabled()) vz::Transcript::Record("reward", {{"first_pet", std::string(vz::EnumName(pets->PetData().front().PetType()))}});
    // The display may have looked for a chosen pet before this (else it shows it at its start).
    if (UI_SkinAndPetCanvas* display = UI_SkinAndPetCanvas::Instance.Get(); display && display->Started()) display->ShowPetInMenuScreen();
}

void ItemScreen::SetTexts(int price, const char* title) {
    if (vz::Text* t = _priceText.Get()) t->SetText(std::to_string(price));
    if (vz::Text* t = _topBanerText.Get()) t->SetText(title);
}

// Puts the shop on the Skins tab without the tab's lock, scrolling or click animation. It serves
// start-up and the reset after closing, where no tab was pressed.
void ItemScreen::ShowSkinTabState() {
    ShowPage(_charactersGroupCustomScreen, true);
    Show(_activeCharacterTab, true);
    ShowPage(_petsGroupCustomScreen, false);
    Show(_activePetsTab, false);
    _skinScreen = true;
    _petScreen = false;
    SetTexts(SkinPrice(), "Skins");
}

// Matches by the kind at each position, not by the position itself: if the chosen kind is 7 and
// the catalogue holds it at index 2, button 2 is marked. Buttons beyond the catalogue, or all of
// them without one, are unmarked.
void ItemScreen::RefreshSkinSelection() {
    const SkinAdapter* skins = Skins();
    const int chosen = PlayerData::SelectedSkinType();
    for (std::size_t i = 0; i < _skinCharacterButtons.size(); ++i)
        if (SkinCharacter* b = _skinCharacterButtons[i].Get())
            b->SetSelected(skins && i < skins->SkinData().size() && static_cast<int>(skins->SkinData()[i].SkinType()) == chosen);
}

// Works as RefreshSkinSelection does, on the pet catalogue. With nothing chosen the stored kind is
// -1.
void ItemScreen::RefreshPetSelection() {
    const PetAdapter* pets = Pets();
    const int chosen = PlayerData::SelectedPetType();
    for (std::size_t i = 0; i < _petsButtons.size(); ++i)
        if (PetsButton* b = _petsButtons[i].Get())
            b->SetSelected(pets && i < pets->PetData().size() && static_cast<int>(pets->PetData()[i].PetType()) == chosen);
}

void ItemScreen::InitialiaztionScreen() {
    // Comes before the pet buttons are filled in, so a pet granted here already shows as owned and
    // chosen in this same pass.
    GrantFirstPet();
    // Prices: the first scene price stays in force for good.
    if (PlayerData::SkinPrice() > 0) _skinPrice = PlayerData::SkinPrice();
    else PlayerData::SetSkinPrice(_skinPrice);
    if (PlayerData::PetPrice() > 0) _petsPrice = PlayerData::PetPrice();
    else PlayerData::SetPetPrice(_petsPrice);
    ShowSkinTabState();

    const SkinAdapter* skins = Skins();
    const int ownedSkins = OwnedSkins();
    for (std::size_t i = 0; i < _skinCharacterButtons.size(); ++i) {
        SkinCharacter* b = _skinCharacterButtons[i].Get();
        if (!b) continue;
        // Ownership is a prefix: with 3 owned, positions 0, 1 and 2 are unlocked. As OwnedSkins
        // never exceeds the catalogue, this test also keeps the icon lookup below in range.
        const bool owned = static_cast<int>(i) < ownedSkins;
        b->SetOwned(owned);
        if (owned && skins)
            if (vz::Image* icon = b->UnlockSkinIcon()) icon->SetSprite(skins->SkinData()[i].SkinIcon());
    }
    RefreshSkinSelection();

    const PetAdapter* pets = Pets();
    const int ownedPets = OwnedPets();
    for (std::size_t i = 0; i < _petsButtons.size(); ++i) {
        PetsButton* b = _petsButtons[i].Get();
        if (!b) continue;
        // The same prefix test as for skins, and it bounds the PetData index in the same way.
        const bool owned = static_cast<int>(i) < ownedPets;
        b->SetOwned(owned);
        if (owned && pets)
            if (vz::Image* icon = b->UnlockSkinIcon()) icon->SetSprite(pets->PetData()[i].PetIcon());
    }
    RefreshPetSelection();
    // The shop starts on the Skins tab, so the pet buttons' show flag is lowered until that tab is
    // opened.
    StartStagger(_petStagger, false);
}

// Recomputes the pet notices from the stored seen marks; skins take no part. The menu hub may be
// absent, in which case only the shop's own marks change.
void ItemScreen::CheckForNotifications() {
    ButtonControl* menu = ButtonControl::Instance.Get();
    bool unseen = false;
    const int owned = OwnedPets();
    for (int i = 0; i < owned; ++i) {
        // The loop does not stop at the first unseen pet, because each one needs the mark on its
        // own button.
        if (PlayerData::PetNotificationSeen(i)) continue;
        unseen = true;
        Show(_petTabNotice, true);
        if (PetsButton* b = _petsButtons[static_cast<std::size_t>(i)].Get()) b->SetNotificationShown(true);
        if (menu) {
            menu->ItemNoticeActive = true;
            menu->CheckNoticeForItemButton();
        }
    }
    // One unseen pet is enough to keep the tab's and the menu's notices up; they are lowered only
    // when every owned pet has been seen.
    if (unseen) return;
    if (menu) {
        menu->ItemNoticeActive = false;
        menu->CheckNoticeForItemButton();
    }
    Show(_petTabNotice, false);
}

// ---- every frame: the action buttons' pulse and the staggered buttons

void ItemScreen::OnFrame() {
    // The pulse is chosen once and then latched by `_buttonAnim` until ResetButtonLoopAnimation.
    // With 300 coins and a price of 500 the ad button pulses; with 500 or more the unlock button
    // does. Once every pet is owned no new pulse is started.
    if (_petScreen && !_buttonAnim && PlayerData::NumberOfPets() < PetCatalogSize()) {
        const bool short_ = PlayerData::Coins() < PetPrice();
        if (vz::Animator* a = _adButtonAnimator.Get()) a->SetBool("AdButtonScaleLoop", short_);
        if (vz::Animator* a = _unlockButtonAnimator.Get()) a->SetBool("UnlockButtonScaleLoop", !short_);
        _buttonAnim = true;
    }
    StepStagger(_skinStagger);
    StepStagger(_petStagger);
}

// Stops both loops and opens the latch, so OnFrame compares coins and price afresh if the Pets tab
// is up.
void ItemScreen::ResetButtonLoopAnimation() {
    if (vz::Animator* a = _adButtonAnimator.Get()) a->SetBool("AdButtonScaleLoop", false);
    if (vz::Animator* a = _unlockButtonAnimator.Get()) a->SetBool("UnlockButtonScaleLoop", false);
    _buttonAnim = false;
}

void ItemScreen::StartStagger(Stagger& stagger, bool showing) {
    // The grid is recognised by the stagger's address, so the argument has to be one of the two
    // members; a copy of `_skinStagger` would be given the pet buttons. Starting again drops any
    // run in progress and begins at the first button.
    stagger.buttons = &stagger == &_skinStagger ? SkinItems() : PetItems();
    stagger.next = 0;
    stagger.countdown = StaggerStep;
    stagger.showing = showing;
    stagger.running = true;
}

// Showing raises one button's flag per StaggerStep, the first only after a full step. Hiding skips
// the countdown and lowers one flag per frame, so 5 buttons take 5 frames and a sixth ends the
// run.
void ItemScreen::StepStagger(Stagger& stagger) {
    if (!stagger.running) return;
    if (stagger.showing) {
        stagger.countdown -= vz::Time::DeltaTime();
        if (stagger.countdown > 0.f) return;
        stagger.countdown = StaggerStep;
    }
    // The end is noticed on the step after the last button, and an empty list stops at its first
    // step.
    if (stagger.next >= stagger.buttons.size()) {
        stagger.running = false;
        return;
    }
    if (ItemButton* b = stagger.buttons[stagger.next].Get())
        if (vz::Animator* a = b->GetAnimator()) a->SetBool(std::string(stagger.flag), stagger.showing);
    ++stagger.next;
}

// ---- tabs

vz::Sequence ItemScreen::LockTabs() {
    // Neither tab takes presses for TabLock seconds, so another switch cannot be started by touch
    // while the pages are changing.
    for (vz::Button* b : {_skinTabButton.Get(), _petTabButton.Get()})
        if (b) b->SetInteractable(false);
    co_await vz::Seconds(TabLock);
    // The buttons are read from their references again, since either may have gone during the
    // wait.
    for (vz::Button* b : {_skinTabButton.Get(), _petTabButton.Get()})
        if (b) b->SetInteractable(true);
}

// Ends any scrolling and puts the grid at its starting position. It leaves the deceleration rate
// at 0, so the saved rate must be restored before the grid is used again; the tab handlers and
// ShowItemScreen do that.
void ItemScreen::StopGrid(vz::ScrollRect* grid) {
    if (!grid) return;
    grid->SetDecelerationRate(0.f);
    grid->StopMovement();
    grid->SetNormalizedPosition({0.f, 1.f});
}

void ItemScreen::OnCharactersTabButtonClick() {
    Start(LockTabs());
    _skinScreen = true;
    _petScreen = false;
    SetTexts(SkinPrice(), "Skins");
    ShowPage(_charactersGroupCustomScreen, true);
    Show(_activeCharacterTab, true);
    // The grid coming in shows its buttons one after another, while the one going out is stopped
    // and has its flags lowered, so its next opening can animate from the start.
    StartStagger(_skinStagger, true);
    ShowPage(_petsGroupCustomScreen, false);
    StopGrid(_petScrollRect.Get());
    StartStagger(_petStagger, false);
    Show(_activePetsTab, false);
    // Undoes the 0 that StopGrid left when this tab was last closed.
    if (vz::ScrollRect* grid = _skinScrollRect.Get()) grid->SetDecelerationRate(_skinScrollDeceleration);
    if (vz::Animator* a = _skinTabAnimator.Get()) a->SetTrigger("SkinTabClick");
    // The pulse belongs to the Pets tab, so leaving it stops both loops and clears the latch for
    // the next visit.
    ResetButtonLoopAnimation();
}

// Mirror of the Skins handler, without resetting the pulse: setting `_petScreen` is what lets
// OnFrame choose which button pulses.
void ItemScreen::OnPetsTabButtonClick() {
    Start(LockTabs());
    _skinScreen = false;
    _petScreen = true;
    SetTexts(PetPrice(), "Pets");
    ShowPage(_petsGroupCustomScreen, true);
    Show(_activePetsTab, true);
    StartStagger(_petStagger, true);
    ShowPage(_charactersGroupCustomScreen, false);
    StopGrid(_skinScrollRect.Get());
    StartStagger(_skinStagger, false);
    Show(_activeCharacterTab, false);
    if (vz::ScrollRect* grid = _petScrollRect.Get()) grid->SetDecelerationRate(_petScrollDeceleration);
    if (vz::Animator* a = _petTabAnimator.Get()) a->SetTrigger("PetTabClick");
}

// ---- opening and closing

void ItemScreen::ShowItemScreen() {
    // Closing the shop set both rates to 0, so both are restored before it opens again.
    if (vz::ScrollRect* grid = _skinScrollRect.Get()) grid->SetDecelerationRate(_skinScrollDeceleration);
    if (vz::ScrollRect* grid = _petScrollRect.Get()) grid->SetDecelerationRate(_petScrollDeceleration);
    Start(ShowAfterPress());
}

vz::Sequence ItemScreen::ShowAfterPress() {
    co_await vz::Seconds(PressDelay);
    // The menu's pet is taken off the display while the shop is open; HideItemScreen brings it
    // back.
    if (UI_SkinAndPetCanvas* display = UI_SkinAndPetCanvas::Instance.Get()) display->HidePet();
    // The screen manager finds the shop by its object's name, so renaming the object breaks this
    // path. The screen's own component is used when there is no manager.
    if (ScreenManager* screens = NeededInstance<ScreenManager>(*this)) screens->ShowScreen(Object().Name());
    else if (CustomScreen* screen = _customScreen.Get()) screen->Show();
    // Only the skin buttons are brought in, because the shop opens on the Skins tab.
    StartStagger(_skinStagger, true);
}

void ItemScreen::HideItemScreen() {
    // The pet returns at once, before the press delay that HideAfterPress waits out.
    if (UI_SkinAndPetCanvas* display = UI_SkinAndPetCanvas::Instance.Get()) display->ShowPetInMenuScreen();
    Start(HideAfterPress());
}

vz::Sequence ItemScreen::HideAfterPress() {
    co_await vz::Seconds(PressDelay);
    if (ScreenManager* screens = NeededInstance<ScreenManager>(*this)) screens->HideScreen(Object().Name());
    else if (CustomScreen* screen = _customScreen.Get()) screen->Hide();
    // The grids jump to their start only after the hide call, and both are reset because either
    // tab may have been open.
    StopGrid(_skinScrollRect.Get());
    StopGrid(_petScrollRect.Get());
    StartStagger(_skinStagger, false);
    StartStagger(_petStagger, false);
    // The next opening is on the Skins tab, its price and title with it.
    ShowSkinTabState();
    ResetButtonLoopAnimation();
}

// ---- buying

void ItemScreen::Notify(std::string_view text) {
    // With no popup in the scene the message goes to the log instead.
    if (NotificationPopupText* popup = NotificationPopupText::Instance.Get()) popup->ShowNotificationText(std::string(text));
    else vz::Log::Info("{}", text);
    if (vz::Transcript::Enabled()) vz::Transcript::Record("ui", {{"object", Object().PathName()}, {"notification", text}});
}

void ItemScreen::OnUnlockButtonClick() {
    if (_petScreen) BuyPet();
    else BuySkin();
}

void ItemScreen::BuyPet() {
    const int price = PetPrice();
    // Coins are checked before stock, so a short wallet is told about coins even when every pet is
    // already owned.
    if (PlayerData::Coins() < price) return Notify(InsufficientCoins);
    if (PlayerData::NumberOfPets() >= PetCatalogSize()) return Notify(ComingSoon);
    RewardManager* rewards = NeededInstance<RewardManager>(*this);
    // Left before anything is spent: without a manager there is nobody to grant the pet.
    if (!rewards) return;
    // Recorded before the commit, while the count is still the position of the pet being bought.
    if (vz::Transcript::Enabled()) vz::Transcript::Record("shop", {{"bought", "pet"}, {"number", PlayerData::NumberOfPets()}, {"price", price}});
    // The coins and the pet in one commit: a purchase cut off by a kill loses neither.
    vz::Platform::Prefs().WriteTogether([&] {
        CoinCounter::Instance().SpentCoins(price);
        // The owned count is also the position of the next locked pet: with 3 owned this grants
        // position 3, and the count becomes 4.
        rewards->WeGivePet(PlayerData::NumberOfPets());
    });
    // Must follow the commit, since it takes the new pet to be at the stored count minus one.
    ShowUnlockPetsButton();
    SetTexts(PetPrice(), "Pets");
    // The balance has just dropped, so the latch is cleared and the next frame decides again which
    // button should pulse.
    ResetButtonLoopAnimation();
}

// Unlike BuyPet, this does not go through the RewardManager's grant: it stores the choice and the
// count itself and opens the celebration from here.
void ItemScreen::BuySkin() {
    const int price = SkinPrice();
    // A short wallet is told so on this tab too (not "COMING SOON", which reads as no skin).
    if (PlayerData::Coins() < price) return Notify(InsufficientCoins);
    const SkinAdapter* skins = Skins();
    const int next = PlayerData::NumberOfSkins();
    // Also guards the lookup below: past this line `next` is a valid catalogue position.
    if (!skins || next >= SkinCatalogSize()) return Notify(ComingSoon);
    const Enumerations::CharacterSkins kind = skins->SkinData()[static_cast<std::size_t>(next)].SkinType();
    if (vz::Transcript::Enabled())
        vz::Transcript::Record("shop", {{"bought", "skin"}, {"number", next}, {"skin", std::string(vz::EnumName(kind))}, {"price", price}});
    // The choice, the coins and the skin in one commit: a purchase cut off by a kill loses neither.
    vz::Platform::Prefs().WriteTogether([&] {
        // The menu character wears it at once, which also stores it as the chosen skin.
        UI_SkinAndPetCanvas* display = UI_SkinAndPetCanvas::Instance.Get();
        // The kind is passed, not the position, as the stored choice is compared by kind in
        // RefreshSkinSelection.
        if (SkinAdapter* dressed = display ? display->CharacterSkinAdapter() : nullptr) dressed->AdaptSkin(kind);
        else PlayerData::SetSelectedSkinType(static_cast<int>(kind));
        CoinCounter::Instance().SpentCoins(price);
        // Uses the count read before the commit, so the stored number rises by exactly one.
        PlayerData::SetNumberOfSkins(next + 1);
        PlayerData::SetSkinPrice(_skinPrice);
    });
    if (SkinAndPetScreen* celebration = SkinAndPetScreen::Instance.Get()) {
        celebration->ShowSkinAndPetScreen();
        celebration->SetTopBanerText("NEW SKIN");
    }
    // Runs after the count and the choice are stored, because it reads both to find the new button
    // and move the selection mark.
    ShowUnlockSkinButton();
    SetTexts(SkinPrice(), "Skins");
    Start(ShowCharacterAfterSkin());
}

// The character appears 0.05 s after the purchase and its victory animation starts 0.4 s later, at
// 0.45 s in all. The display is fetched again after each wait, as it may be gone by then.
vz::Sequence ItemScreen::ShowCharacterAfterSkin() {
    co_await vz::Seconds(0.05);
    if (UI_SkinAndPetCanvas* display = UI_SkinAndPetCanvas::Instance.Get()) display->ShowCharecter();
    co_await vz::Seconds(0.4);
    if (UI_SkinAndPetCanvas* display = UI_SkinAndPetCanvas::Instance.Get()) display->StartVictoryAnimCharacter();
}

void ItemScreen::ShowUnlockPetsButton() {
    // The newest pet is the last owned one: a count of 4 reveals index 3. A count of 0 gives -1,
    // which the check below turns away, along with positions lacking a button or a catalogue
    // entry.
    const int index = PlayerData::NumberOfPets() - 1;
    if (index < 0 || index >= static_cast<int>(_petsButtons.size()) || index >= PetCatalogSize()) {
        vz::WarnOncePerScene(*this, "pet button", "ItemScreen: there is no button for pet {}; nothing is revealed", index);
        return;
    }
    if (PetsButton* b = _petsButtons[static_cast<std::size_t>(index)].Get()) {
        b->SetOwned(true);
        // Pets() needs no null test here: without a catalogue PetCatalogSize() is 0 and the check
        // above has already returned.
        if (vz::Image* icon = b->UnlockSkinIcon()) icon->SetSprite(Pets()->PetData()[static_cast<std::size_t>(index)].PetIcon());
        b->SetNotificationShown(true);
    }
    // Brings the tab's and the menu's notices in line with the raised pet count.
    CheckForNotifications();
}

// Finds the button as ShowUnlockPetsButton does, from the count minus one. It ends by refreshing
// the selection instead of the notices, because a bought skin is chosen at once and
// CheckForNotifications looks at pets alone.
void ItemScreen::ShowUnlockSkinButton() {
    const int index = PlayerData::NumberOfSkins() - 1;
    if (index < 0 || index >= static_cast<int>(_skinCharacterButtons.size()) || index >= SkinCatalogSize()) {
        vz::WarnOncePerScene(*this, "skin button", "ItemScreen: there is no button for skin {}; nothing is revealed", index);
        return;
    }
    if (SkinCharacter* b = _skinCharacterButtons[static_cast<std::size_t>(index)].Get()) {
        b->SetOwned(true);
        b->SetNotificationShown(true);
    }
    RefreshSkinSelection();
}

// ---- the watch-ad button

void ItemScreen::OnWatchAdButtonClick() { AdRequest::Offer(AdKeys::ITEM_GET_REWARDED, AdRequest::Fallback::ClearFocus); }

// Raises the same event with the same amount as ItemGetRewardAd, so calling both for one ad would
// announce the reward twice.
void ItemScreen::SetParametersIfItemAdFinished() { InGameEvents::OnItemAdFinished(_rewardForAd); }

// This and the three handlers below only play press animations; the actions are in
// OnWatchAdButtonClick and OnUnlockButtonClick.
void ItemScreen::OnAdButtonClickDown() {
    if (vz::Animator* a = _adButtonAnimator.Get()) a->SetTrigger("AdButtonSmall");
}
void ItemScreen::OnAdButtonClickUp() {
    if (vz::Animator* a = _adButtonAnimator.Get()) a->SetTrigger("AdButtonBig");
}
void ItemScreen::OnUnlockButtonClickDown() {
    if (vz::Animator* a = _unlockButtonAnimator.Get()) a->SetTrigger("UnlockButtonSmall");
}
void ItemScreen::OnUnlockButtonClickUp() {
    if (vz::Animator* a = _unlockButtonAnimator.Get()) a->SetTrigger("UnlockButtonBig");
}

// ---- choosing

void ItemScreen::OffSkinSelectedBackgroundImage() {
    // Walking the owned prefix is enough for presses, since SetOwned(false) makes locked buttons
    // refuse touches. The clamped count keeps the index inside the list.
    const int owned = OwnedSkins();
    for (int i = 0; i < owned; ++i)
        if (SkinCharacter* b = _skinCharacterButtons[static_cast<std::size_t>(i)].Get()) b->SetSelected(false);
}

// Clears the pet marks in the same way; PetsButton calls it just before marking itself.
void ItemScreen::OffPetSelectedBackgroundImage() {
    const int owned = OwnedPets();
    for (int i = 0; i < owned; ++i)
        if (PetsButton* b = _petsButtons[static_cast<std::size_t>(i)].Get()) b->SetSelected(false);
}
