#pragma once
// The result character: the heroine's model that comes into view over a result screen,
// slides into place and plays its victory, defeat or dance animation. It also carries the
// pop-up text through which the result and village screens say "Ad not available".
//
// The model is drawn in screen pixels; where a screen marks her place with an interface
// element (`_endCharacterMarker`), she slides to that element and is sized with the
// interface, so she stands in the same place on every screen size.
#include "engine/camera/Camera.h"
#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"

#include <string>

namespace vz {
class Animator;
class Camera;
class Canvas;
}
class InGameUICharacter;
class PopupText;

class CanvasAndCamera final : public vz::Behaviour {
    VZ_TYPE(CanvasAndCamera, vz::Behaviour)
public:
    static inline vz::Ref<CanvasAndCamera> Instance;

    static void Describe(vz::Schema<CanvasAndCamera>& s);

    void ShowAndZoomCharecter();
    void ShowCharacterForUnlockVillageScreen();
    void HideCharecter();
    void StartVictoryAnimCharacter();
    void StartDefeathAnimCharacter();
    // Nothing without a pop-up text.
    void SetAndShowPopupText(const std::string& text);

    bool PetStartMove() const { return _petStartMove; }
    void SetPetStartMove(bool v) { _petStartMove = v; }
    vz::Vec3 EndCharacterPosition() const { return _endCharacterPosition; }
    InGameUICharacter* CharacterUI() const { return _characterUI.Get(); }
    vz::Camera* GetCamera() const { return _camera.Get(); }
    float Aspect() const { return _aspect; }

protected:
    void OnCreated() override;
    void OnBeforeFirstFrame() override;
    void OnDisabled() override;

private:
    void ShowModel();

    vz::Ref<InGameUICharacter> _characterUI;
    vz::Ref<vz::Camera> _camera;
    vz::Ref<vz::Canvas> _canvas;
    vz::Vec3 _endCharacterPosition{0.f};
    vz::ObjectRef _endCharacterMarker;
    vz::Ref<PopupText> _popupTextSC;
    float _offsetCharacterYPosittionForVillageScreen = 0.f;
    float _aspect = 1.f;
    vz::Ref<vz::Animator> _animator;
    bool _petStartMove = false;
};
