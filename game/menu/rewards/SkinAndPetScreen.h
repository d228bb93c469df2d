#pragma once
// The celebration of a new pet or skin ("NEW PET", "NEW SKIN", "NEW Skin"): shown with the
// victory music, stars and fireworks over its banner, a ray turning behind it, and the new
// model zoomed in on the display. Its animator's "UklockSkinOrPet" is true while it is up
// (the display's effect plays its particle once per showing, `EffectEnabled`).
//
// The claim button (or `HideSkinAndPetScreen`) takes it down: in the menu the menu
// character is dressed again in the chosen skin, and after 0.2 s the character and the
// pet slot are emptied and the screen hides; in a room (no shop there) the pet slot is
// emptied and the level-completed screen's way to the menu is taken.
#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Sequence.h"

#include <string>

namespace vz {
class Animator;
class Text;
}
class CustomScreen;

class SkinAndPetScreen final : public vz::Behaviour {
    VZ_TYPE(SkinAndPetScreen, vz::Behaviour)
public:
    static inline vz::Ref<SkinAndPetScreen> Instance;
    static constexpr float ClaimDelay = 0.2f;

    static void Describe(vz::Schema<SkinAndPetScreen>& s);

    void ShowSkinAndPetScreen();
    void SetTopBanerText(const std::string& text);
    void HideSkinAndPetScreen();
    void OnClaimButtonClick();
    void OnClaimButtonSmall();
    void OnClaimButtonBig();

    bool EffectEnabled = false;
    vz::Animator* Animator();
    bool IsShown() const;
    std::string BannerText() const;

protected:
    void OnCreated() override;
    void OnBeforeFirstFrame() override;
    void OnFrame() override;

private:
    void Prepare();
    vz::Sequence Claim();

    vz::Ref<vz::Text> _topBanerText;
    vz::ObjectRef _topRayImage;
    float _rayRotateSpeed = 20.f;
    vz::Ref<vz::Animator> _animator;
    vz::Ref<CustomScreen> _customScreen;
    vz::ObjectRef _effectCanvas;
    bool _prepared = false;
    bool _claiming = false;
};
