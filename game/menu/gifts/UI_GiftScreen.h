#pragma once
// The gift-box screen of the skins-and-pets canvas, opened by the level-completed screen
// after a room (on the canvas's copy it spawns), with one of two entries:
//
// - `SetAndActivateGift` (room progress 2): a 3D gift box zooms in over the interface,
//   turning; a tap opens it ("GiftBoxScale", "ChestOpen"); its opening animation grants the
//   first pet (`RewardManager::WeGivePet(0)`), chooses it, switches the pet on, takes its
//   notification mark away, and leaves the "NEW PET" celebration up; the box goes with its
//   holder. Claiming the celebration goes on to the menu.
// - `SetScreenForUnlockVillage` (room progress 3): "welcome to village" without a claim
//   button, a firework after 0.5 s, and 3 s later the result character and the
//   level-completed screen hidden, the menu music and, through the fade, the village's first
//   visit (`GoToVilage` set: the first building on offer). A village the engine refuses is
//   logged as an error, the fade lightens again and the menu loads.
//
// Ours: the box opens once (a second tap, or a second call of its animation event, grants
// nothing more) and takes the tap once it has arrived; the box's start and end may be marked by interface elements, so it stands
// in the same place on every screen shape and is sized with the interface.
#include "engine/core/DataRefs.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Sequence.h"

#include <string_view>

namespace vz {
class Animator;
class Button;
class Canvas;
class Text;
}
class CustomScreen;

class UI_GiftScreen final : public vz::Behaviour {
    VZ_TYPE(UI_GiftScreen, vz::Behaviour)
public:
    static inline vz::Ref<UI_GiftScreen> Instance;
    static constexpr std::string_view VillageTitle = "welcome to village";
    static constexpr float FireworkDelay = 0.5f;
    static constexpr float VillageDelay = 3.f;

    static void Describe(vz::Schema<UI_GiftScreen>& s);

    void SetAndActivateGift();
    void SetScreenForUnlockVillage();
    void ShowUIGiftScreen();
    void HideUIGiftScreen();
    void OnClaimGiftButtonClick();
    void OnClaimButtonBig();
    void OnClaimButtonSmall();
    void OnAnimEventShowGiftScreen();
    // The box's opening animation (through `Gift`): the first pet is granted, once per box.
    void OnAnimEventClaimGift();

    vz::SceneObject* GiftBox() const { return _gift.Get(); }
    vz::SceneObject* BoxHolder() const { return _giftHolder.Get(); }
    bool IsShown() const;
    bool Claimed() const { return _claimed; }

protected:
    void OnCreated() override;
    void OnBeforeFirstFrame() override;
    void OnFrame() override;

private:
    void Prepare();
    vz::Vec3 Place(const vz::ObjectRef& marker, vz::Vec3 point) const;
    void Effect(std::string_view name, const vz::SceneObject* at);
    vz::Sequence Zoom();
    vz::Sequence Greeting();

    vz::Ref<CustomScreen> _customScreen;
    vz::TemplateRef _giftGO;
    float _moveSpeed = 1.5f;
    vz::Vec3 _giftStartPosition{540.f, -300.f, 0.f};
    vz::Vec3 _giftTargetPosition{540.f, 900.f, 0.f};
    vz::ObjectRef _giftHolder;
    vz::Ref<vz::Text> _topBanerText;
    vz::ObjectRef _topRayImage;
    float _rayRotateSpeed = 20.f;
    vz::ObjectRef _effectPlaceholder;
    vz::ObjectRef _topEffectPlaceholder;
    vz::Ref<vz::Button> _claimButton;
    // Ours: interface elements marking the zoom's start and end, and the canvas whose scale
    // the box takes.
    vz::ObjectRef _giftStartMarker;
    vz::ObjectRef _giftTargetMarker;
    vz::Ref<vz::Canvas> _canvas;

    vz::Ref<vz::Animator> _animator;
    vz::ObjectRef _gift;
    vz::Ref<vz::Animator> _giftAnimator;
    vz::ObjectRef _effectGO;
    bool _prepared = false;
    bool _opening = false;   // tapped: the box is opening
    bool _claimed = false;   // its pet is granted
};
