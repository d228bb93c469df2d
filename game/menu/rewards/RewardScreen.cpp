/*
 * Runs the coin celebration from the first call to the claim. ShowCoins fills the text and icon
 * and goes on to ShowScreen, which waits ShowDelay before it raises the animator's flag, opens the
 * panel and spawns the particles. A claim raises ClaimClicked and takes the way back through
 * HideScreen. Both directions share the components cached by Prepare, and the ray's turning is
 * decided each frame from the canvas group's alpha.
 */
#include "game/menu/rewards/RewardScreen.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Objects.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/NeededInstance.h"
#include "game/shared/CustomScreen.h"
#include "game/shared/ParticleManager.h"
#include "platform/Transcript.h"

void RewardScreen::Describe(vz::Schema<RewardScreen>& s) {
    s.Field("RewardText", &RewardScreen::_rewardText)
        .Field("RewardIcon", &RewardScreen::_rewardIcon)
        .Field("_topRayImage", &RewardScreen::_topRayImage)
        .Field("_rayRotateSpeed", &RewardScreen::_rayRotateSpeed)
        .Method("ShowScreen", &RewardScreen::ShowScreen)
        .Method("HideScreen", &RewardScreen::HideScreen)
        .Method("OnClaimButtonClick", &RewardScreen::OnClaimButtonClick)
        .Method("OnClaimButtonSmall", &RewardScreen::OnClaimButtonSmall)
        .Method("OnClaimButtonBig", &RewardScreen::OnClaimButtonBig);
}

void RewardScreen::OnBeforeFirstFrame() { Prepare(); }

// Looks the sibling components up once. ShowScreen and HideScreen call it as well, so they work
// even when they run before the first frame. The flag is set before the lookups, so a component
// missing now is not searched for again.
void RewardScreen::Prepare() {
    if (_prepared) return;
    _prepared = true;
    _customScreen = GetComponent<CustomScreen>();
    _animator = GetComponent<vz::Animator>();
    _canvasGroup = GetComponent<vz::CanvasGroup>();
}

// While the cached reference is empty, as before Prepare(), the component is looked up directly.
// Alpha must be exactly 1, so a panel still fading at 0.99 counts as not shown and its ray stands
// still.
bool RewardScreen::IsShown() const {
    const vz::CanvasGroup* g = _canvasGroup ? _canvasGroup.Get() : GetComponent<vz::CanvasGroup>();
    return g && g->Alpha() == 1.f;
}

void RewardScreen::OnFrame() {
    if (IsShown()) RotateTopRay();
}

// The angle is speed times frame time, so the turning rate does not depend on the frame rate: at
// the default speed of 20, a frame of 0.05 s turns the ray by 1.
void RewardScreen::RotateTopRay() {
    if (vz::SceneObject* ray = _topRayImage.Get()) ray->Rotate(vz::Vec3(0.f, 0.f, 1.f), _rayRotateSpeed * vz::Time::DeltaTime());
}

void RewardScreen::ShowCoins(int coins, const vz::CatalogRef<vz::SpriteInfo>& icon) {
    if (vz::Text* t = _rewardText.Get()) t->SetText(std::to_string(coins));
    if (vz::Image* i = _rewardIcon.Get()) {
        i->SetSprite(icon);
        // Must follow SetSprite, because the native size is that of the sprite now set.
        i->SetNativeSize();
    }
    ShowScreen();
}

void RewardScreen::ShowScreen() {
    Prepare();
    Start(ShowLater());
}

vz::Sequence RewardScreen::ShowLater() {
    // Everything visible waits for this delay, so the effects and the transcript use the text and
    // icon as they are after it.
    co_await vz::Seconds(ShowDelay);
    if (vz::Animator* a = _animator.Get()) a->SetBool("ShowRewardScreen", true);
    if (CustomScreen* screen = _customScreen.Get()) screen->Show();
    StartEffects();
    if (vz::Transcript::Enabled()) {
        const vz::Text* t = _rewardText.Get();
        vz::Transcript::Record("ui", {{"screen", Object().PathName()}, {"shown", true}, {"reward", t ? t->GetText() : std::string()}});
    }
}

// On the interface's effect canvas (the object tagged "3DCanvas"), like every effect over
// the interface: it keeps the interface's scale.
void RewardScreen::StartEffects() {
    ParticleManager* particles = NeededInstance<ParticleManager>(*this);
    if (!particles) return;
    vz::SceneObject* canvas = vz::Objects::FindWithTag("3DCanvas");
    // Effects take the x and y of the element they celebrate, with z flattened to 0.
    auto at = [](const vz::Behaviour* b) {
        vz::Vec3 p = b->Object().Position();
        p.z = 0.f;
        return p;
    };
    if (const vz::Text* t = _rewardText.Get()) {
        particles->InstantiateParticleEffect("StarsInVictoryRoomEffect", at(t), canvas, true);
        particles->InstantiateParticleEffect("VictoryFireworksEffect", at(t), canvas, true);
    }
    if (const vz::Image* i = _rewardIcon.Get()) particles->InstantiateParticleEffect("CharacterWinOrDefeatEffect", at(i), canvas, true);
}

void RewardScreen::OnClaimButtonClick() {
    ClaimClicked.Raise();
    HideScreen();
}

void RewardScreen::HideScreen() {
    Prepare();
    // The flag falls at once while the panel stays open for ShowDelay more, which leaves the
    // animator time to play before HideLater closes it.
    if (vz::Animator* a = _animator.Get()) a->SetBool("ShowRewardScreen", false);
    Start(HideLater());
}

vz::Sequence RewardScreen::HideLater() {
    co_await vz::Seconds(ShowDelay);
    if (CustomScreen* screen = _customScreen.Get()) screen->Hide();
    if (vz::Transcript::Enabled()) vz::Transcript::Record("ui", {{"screen", Object().PathName()}, {"shown", false}});
}

// Press animation alone; the claim itself is made in OnClaimButtonClick.
void RewardScreen::OnClaimButtonSmall() {
    if (vz::Animator* a = _animator.Get()) a->SetTrigger("ClaimButtonSmall");
}

void RewardScreen::OnClaimButtonBig() {
    if (vz::Animator* a = _animator.Get()) a->SetTrigger("ClaimButtonBig");
}
