#pragma once
// One slot of the village's strip: a building spot of a sector. A slot of an open sector
// shows its building's picture; a tap previews the building at its spot (the camera zooms
// onto it) and shows the slot's build button, which asks for a rewarded ad
// ("build_building"); the building is built only when the ad's reward comes
// (BuildingGameEvents::BuildingAdFinished with this slot's id in GameConfiguration::BuildIndex).
// Building costs no coins.
//
// Sector 0 is always open; sector n opens once n buildings of the milestone visits and one
// more are built ("SectorToOpenInBuildingScreen" above n). A built slot shows its tick and
// half-transparent pictures for good: the store keeps 1 under its scene-object name
// (VillageButtonKey).
#include "engine/core/DataRefs.h"
#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteInfo.h"

class SectorButtonNew final : public vz::Behaviour {
    VZ_TYPE(SectorButtonNew, vz::Behaviour)
public:
    static void Describe(vz::Schema<SectorButtonNew>& s);

    int IndexForHouseToBuild() const { return _indexForHouseToBuild; }
    int SectorIndex() const { return _sectorIndex; }
    vz::SceneObject* BuildButton() const { return _buildButton.Get(); }
    vz::Animator* GetAnimator() const { return _animator.Get(); }
    void SetAnimator(vz::Animator* animator);
    bool Built() const { return !_canResetButton; }
    bool SectorEnabled() const { return _ifSectorEnabled; }

    void ShowBuilding_OnClick();
    void BuildBuilding_OnClick();
    void OnBuildButtonClickDown();
    void OnBuildButtonUp();
    void CheckForAd();
    void CheckIfSectorEnabled();
    void ResetButton();
    void DisableButton();
    void SetKeyForPlayerPreffs();
    void ChangedButtonOpacity();

protected:
    void OnEnabled() override;
    void OnBeforeFirstFrame() override;

private:
    void OnResetButtonsNew(int index);
    void OnHideSecundaryButtonGroup() { CheckIfSectorEnabled(); }
    void OnBuildingAdFinished();
    void ShowBuildButton(bool shown);
    void SetInteractable(bool on);
    vz::Vec3 SpawnPosition() const;
    vz::Vec3 SpawnAngles() const;

    int _indexForHouseToBuild = 0;
    int _sectorIndex = 0;
    vz::ObjectRef _spawnPos;
    vz::ObjectRef _buildButton;
    vz::CatalogRef<vz::SpriteInfo> _enabledImage;
    vz::CatalogRef<vz::SpriteInfo> _unEnabledImage;
    vz::ObjectRef _imageForBuilding;
    vz::ObjectRef _selectedButtonImageGO;
    vz::ObjectRef _unknowBackground;
    vz::ObjectRef _checkerImageGo;
    vz::Ref<vz::Animator> _animator;
    vz::Ref<vz::Button> _thisButton;
    bool _canResetButton = true;
    bool _ifSectorEnabled = false;
    vz::Ref<vz::Image> _buttonImage;
    vz::Connection _onReset;
    vz::Connection _onHideSecundary;
    vz::Connection _onAdFinished;
};
