#pragma once
// The display of the heroine and her pet as 3D models over the menu's screens: a character
// slot and a pet slot. The chosen pet hovers beside the menu; a newly granted pet or skin
// is zoomed in on the celebration screen; the heroine comes in and cheers after a skin is
// bought. The models are the effect camera's interface character and interface pet
// (`EffectCameraControl`); pet models go under the pet group's spawn point
// ("PetSpawnPosition" and its first child), one at a time.
//
// Places may be given as interface elements of the display's canvas (`_…Marker`, ours):
// the model then goes to the element's place and is sized with the interface, so it stands
// in the same place on every screen shape. Without a marker the designed point is used.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"

namespace vz {
class Animator;
class Camera;
class Canvas;
}
class InGameUICharacter;
class SkinAdapter;

class UI_SkinAndPetCanvas final : public vz::Behaviour {
    VZ_TYPE(UI_SkinAndPetCanvas, vz::Behaviour)
public:
    static inline vz::Ref<UI_SkinAndPetCanvas> Instance;
    // The scale of the chosen pet hovering beside the menu.
    static constexpr float MenuPetScale = 0.35f;

    static void Describe(vz::Schema<UI_SkinAndPetCanvas>& s);

    void ShowCharecter();
    void HideCharecter();
    void CharacterZoom();
    // Empties the pet slot, puts `pet` (a spawned model) in it and zooms it in; its loop
    // flight starts when the zoom ends.
    void SetAndShowPet(vz::SceneObject* pet);
    // The chosen pet ("PetType"), small, hovering beside the menu; nothing with no pet chosen.
    void ShowPetInMenuScreen();
    // Empties the pet slot and hides it.
    void HidePet();
    // The chosen pet beside the menu, or not (a screen opening over the menu), on the scene's
    // display; nothing without one. Shown again only once the display has started.
    static void MenuPetShown(bool shown);
    void PetZoom();
    void StartVictoryAnimCharacter();
    float CalcuclateAspectRatio();

    bool PetStartMove() const { return _petStartMove; }
    void SetPetStartMove(bool v) { _petStartMove = v; }

    InGameUICharacter* CharacterUI();
    InGameUICharacter* PetUI();
    // The model under the spawn point (null when the slot is empty).
    vz::SceneObject* ShownPet();
    // Its start (before its first frame) has run: it showed the chosen pet then, if any.
    bool Started() const { return _started; }
    // The menu character's skin adapter (null without a character).
    SkinAdapter* CharacterSkinAdapter();

protected:
    void OnCreated() override;
    void OnBeforeFirstFrame() override;
    void OnDisabled() override;

private:
    // Takes the camera, the models and the spawn point (once; any operation may come first).
    void Prepare();
    // The marker's place (its x, y on the interface, the point's z) and whether there is one.
    vz::Vec3 Place(const vz::ObjectRef& marker, vz::Vec3 point) const;
    void FitToInterface(InGameUICharacter& model) const;
    void PutUnderSpawnPoint(vz::SceneObject& model);

    vz::Vec3 _endCharacterPosition{0.f};
    vz::Vec3 _endPetPosition{0.f};
    vz::Vec3 _petPositionForMenuScene{0.f};
    vz::ObjectRef _endCharacterMarker;
    vz::ObjectRef _endPetMarker;
    vz::ObjectRef _startPetMarker;
    vz::ObjectRef _petMarkerForMenuScene;
    vz::Ref<vz::Canvas> _canvas;

    vz::Ref<InGameUICharacter> _characterUI;
    vz::Ref<InGameUICharacter> _petUI;
    vz::Ref<vz::Camera> _camera;
    float _aspect = 1.f;
    vz::ObjectRef _petMainObject;
    vz::ObjectRef _petSpawnPosition;
    vz::Vec3 _petUIGroupStartPosition{0.f};
    vz::Ref<vz::Animator> _animator;
    bool _petStartMove = false;
    bool _prepared = false;
    bool _started = false;
};
