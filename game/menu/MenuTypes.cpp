/*
 * Adds the menu's behaviour types to the engine's shared type registry, then connects the screen
 * manager to analytics. The connection consists of static functions that look up the manager on
 * each call, so it can be made before a manager exists; until then they return no name.
 */
#include "game/menu/MenuTypes.h"

#include "engine/core/Register.h"
#include "game/menu/ButtonControl.h"
#include "game/menu/ButtonFeedback.h"
#include "game/menu/LockedButton.h"
#include "game/menu/MenuMotion.h"
#include "game/menu/PopupManager.h"
#include "game/menu/ScreenManager.h"
#include "game/menu/ScriptableAnimations.h"
#include "game/menu/SetLoadingFlow.h"
#include "game/menu/SettingsPopup.h"
#include "game/menu/SubscribeScreen.h"
#include "game/menu/TermsOfServicePopup.h"
#include "game/menu/UICoin.h"
#include "game/menu/UiCameraMenuScene.h"
#include "game/menu/WhiteCircleMove.h"
#include "game/menu/display/UIPetMove.h"
#include "game/menu/display/UISkinAndPetEffect.h"
#include "game/menu/display/UI_SkinAndPetCanvas.h"
#include "game/menu/gifts/Gift.h"
#include "game/menu/gifts/GiftScreen.h"
#include "game/menu/gifts/UI_GiftScreen.h"
#include "game/menu/rewards/RewardManager.h"
#include "game/menu/rewards/RewardScreen.h"
#include "game/menu/rewards/SkinAndPetScreen.h"
#include "game/menu/shop/ItemGetRewardAd.h"
#include "game/menu/shop/ItemScreen.h"
#include "game/menu/shop/PetsButton.h"
#include "game/menu/shop/SkinCharacter.h"
#include "game/menu/wheel/SpinningWheel.h"
#include "game/menu/wheel/SpinningWheelAd.h"
#include "game/menu/relics/Relic.h"
#include "game/menu/relics/RelicGroup.h"
#include "game/menu/relics/RelicsButton.h"
#include "game/menu/relics/RelicsScreen.h"
#include "game/menu/relics/RelicsScreenBook.h"

// Each type is named as a template argument, so its header must be among the includes above. One
// header may bring several: ButtonFeedback.h declares SmallBigButtonAnim, DisableButton and
// ComingSoon, and MenuMotion.h declares LoadingImage, GlowImageMove and ScrollBackground.
void RegisterMenuTypes() {
    // Taken by reference, so the additions reach the shared registry and not a local copy.
    auto& r = vz::TypeRegistry::Instance();
    r.Add<ScreenManager>();
    r.Add<PopupManager>();
    r.Add<ButtonControl>();
    r.Add<LockedButton>();
    r.Add<SmallBigButtonAnim>();
    r.Add<DisableButton>();
    r.Add<ComingSoon>();
    // This type is abstract, because DoAnimation is pure virtual; scene objects use a concrete
    // animation such as ScaleAnimation below, which names it as its base.
    r.Add<ScriptableAnimations>();
    r.Add<ScaleAnimation>();
    r.Add<LoadingImage>();
    r.Add<GlowImageMove>();
    r.Add<ScrollBackground>();
    r.Add<UICoin>();
    r.Add<UiCameraMenuScene>();
    r.Add<SettingsPopup>();
    r.Add<TermsOfServicePopup>();
    r.Add<SubscribeScreen>();
    r.Add<WhiteCircleMove>();
    r.Add<Relic>();
    r.Add<RelicsScreenBook>();
    r.Add<RelicsButton>();
    r.Add<RelicsScreen>();
    r.Add<RelicGroup>();
    r.Add<SetLoadingFlow>();
    r.Add<RewardManager>();
    r.Add<SkinAndPetScreen>();
    r.Add<RewardScreen>();
    r.Add<ItemScreen>();
    r.Add<ItemButton>();
    r.Add<SkinCharacter>();
    r.Add<PetsButton>();
    r.Add<ItemGetRewardAd>();
    r.Add<UI_SkinAndPetCanvas>();
    r.Add<UIPetMove>();
    r.Add<UISkinAndPetEffect>();
    r.Add<SpinningWheel>();
    r.Add<UI_GiftScreen>();
    r.Add<Gift>();
    r.Add<GiftScreen>();
    r.Add<SpinningWheelAd>();
    // Analytics reads the menu's active screen and pop-up through these.
    ScreenManager::InstallAnalyticsHooks();
}
