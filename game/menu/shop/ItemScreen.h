#pragma once
// The shop: skins and pets, on two tabs ("Skins", "Pets"), each a scrolling grid of item
// buttons (button i stands for catalogue entry i of the reward manager's catalogues). The
// unlock button buys the next locked item of the shown tab at its price; the watch-ad
// button pays `_rewardForAd` coins for a rewarded ad ("item_get"). Owned items are chosen by
// a press on their button. Pets not looked at yet carry a notification mark (their button,
// the Pets tab, the menu's SHOP button).
//
// Prices: the first scene-data price is stored ("SkinPrice", "PetPrice") and read back
// from then on; a stored price of 0 or less counts as none stored. A purchase never spends
// more than the wallet holds: a short wallet is told "INSUFFICIENT COINS" on either tab,
// an exhausted catalogue "COMING SOON".
//
// The screen exists, hidden, from the menu's load and initialises before its first frame:
// a player with room progress above 1 and no pet chosen gets the first pet, chosen.
//
// Ours: the shop shows the wallet (`_coinsText`, kept up to date), and its item buttons
// reach the menu's button hub through the shop (`ChangeCharacterSkin`, `ChangePet`), since a
// template cannot name the scene's hub.
#include "engine/core/Connection.h"
#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Sequence.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vz {
class Animator;
class Button;
class CanvasGroup;
class ScrollRect;
class Text;
}
class CustomScreen;
class ItemButton;
class PetsButton;
class SkinCharacter;

class ItemScreen final : public vz::Behaviour {
    VZ_TYPE(ItemScreen, vz::Behaviour)
public:
    static inline vz::Ref<ItemScreen> Instance;
    static constexpr std::string_view InsufficientCoins = "INSUFFICIENT COINS";
    static constexpr std::string_view ComingSoon = "COMING SOON";
    static constexpr float PressDelay = 0.2f;
    static constexpr float TabLock = 0.5f;
    static constexpr float StaggerStep = 0.025f;

    static void Describe(vz::Schema<ItemScreen>& s);

    void ShowItemScreen();
    void HideItemScreen();
    void OnCharactersTabButtonClick();
    void OnPetsTabButtonClick();
    void OnUnlockButtonClick();
    void OnWatchAdButtonClick();
    void OnAdButtonClickDown();
    void OnAdButtonClickUp();
    void OnUnlockButtonClickDown();
    void OnUnlockButtonClickUp();

    void CheckForNotifications();
    // Reveals the newest owned pet's / skin's button (after a grant raised the count).
    void ShowUnlockPetsButton();
    void ShowUnlockSkinButton();
    void ResetButtonLoopAnimation();
    void OffSkinSelectedBackgroundImage();
    void OffPetSelectedBackgroundImage();
    // Raises the shop's ad reward as a watched ad does.
    void SetParametersIfItemAdFinished();
    // The item buttons' choices, handed to the menu's button hub.
    void ChangeCharacterSkin(int skin);
    void ChangePet(int pet);

    int RewardForAd() const { return _rewardForAd; }
    // The prices in force: the stored one when above 0, else the scene's.
    int SkinPrice() const;
    int PetPrice() const;
    bool SkinTabShown() const { return _skinScreen; }
    bool PetTabShown() const { return _petScreen; }
    const std::vector<vz::Ref<SkinCharacter>>& SkinButtons() const { return _skinCharacterButtons; }
    const std::vector<vz::Ref<PetsButton>>& PetButtons() const { return _petsButtons; }

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnBeforeFirstFrame() override;
    void OnFrame() override;

private:
    void ShowCoins(int);
    // A tab's buttons shown one by one (a 0.025 s step) or hidden one a frame.
    struct Stagger {
        std::vector<vz::Ref<ItemButton>> buttons;
        std::string_view flag;
        std::size_t next = 0;
        float countdown = 0.f;
        bool showing = false;
        bool running = false;
    };

    void InitialiaztionScreen();
    void GrantFirstPet();
    void ShowSkinTabState();
    void SetTexts(int price, const char* title);
    void BuyPet();
    void BuySkin();
    void Notify(std::string_view text);
    vz::Sequence LockTabs();
    vz::Sequence ShowAfterPress();
    vz::Sequence HideAfterPress();
    vz::Sequence ShowCharacterAfterSkin();
    void StopGrid(vz::ScrollRect* grid);
    void StartStagger(Stagger& stagger, bool showing);
    void StepStagger(Stagger& stagger);
    std::vector<vz::Ref<ItemButton>> SkinItems() const;
    std::vector<vz::Ref<ItemButton>> PetItems() const;
    // Owned counts as far as the buttons and the catalogue go (told once when the stored
    // count goes further).
    int OwnedSkins() const;
    int OwnedPets() const;
    int SkinCatalogSize() const;
    int PetCatalogSize() const;
    void RefreshSkinSelection();
    void RefreshPetSelection();

    vz::Ref<CustomScreen> _charactersGroupCustomScreen;
    vz::Ref<CustomScreen> _petsGroupCustomScreen;
    vz::ObjectRef _activeCharacterTab;
    vz::ObjectRef _activePetsTab;
    vz::ObjectRef _skinTabNotice;
    vz::ObjectRef _petTabNotice;
    std::vector<vz::Ref<SkinCharacter>> _skinCharacterButtons;
    std::vector<vz::Ref<PetsButton>> _petsButtons;
    vz::Ref<vz::Text> _priceText;
    vz::Ref<vz::Text> _rewardForAdText;
    vz::Ref<vz::Text> _topBanerText;
    vz::ObjectRef _skinButtonsGroup;
    vz::ObjectRef _petButtonsGroup;
    vz::Ref<vz::ScrollRect> _skinScrollRect;
    vz::Ref<vz::ScrollRect> _petScrollRect;
    std::int32_t _skinPrice = 3000;
    std::int32_t _petsPrice = 1500;
    std::int32_t _rewardForAd = 100;
    vz::Ref<vz::Animator> _adButtonAnimator;
    vz::Ref<vz::Animator> _unlockButtonAnimator;
    vz::Ref<vz::Animator> _skinTabAnimator;
    vz::Ref<vz::Animator> _petTabAnimator;
    vz::Ref<vz::Button> _skinTabButton;
    vz::Ref<vz::Button> _petTabButton;
    vz::Ref<vz::Text> _coinsText;
    vz::Connection _onChangingAmountOfCoins;

    vz::Ref<CustomScreen> _customScreen;
    vz::Ref<vz::CanvasGroup> _canvasGroup;
    bool _skinScreen = true;
    bool _petScreen = false;
    bool _buttonAnim = false;
    float _skinScrollDeceleration = 0.135f;
    float _petScrollDeceleration = 0.135f;
    Stagger _skinStagger;
    Stagger _petStagger;
};
