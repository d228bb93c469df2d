/*
 * Pairs each village event with a static function that raises it, so that buttons, cameras and
 * controllers can signal one another without holding references. Listeners connect to the event
 * itself; senders call the function, because OwnedEvent leaves raising to this class. The hub
 * keeps no state and checks nothing: arguments reach the listeners as they were given.
 */
#pragma once
// The village's event hub. Positions and rotations are world positions and Euler angles in
// degrees, taken from the spawn point of the button that raises them.
#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace vz {
class SceneObject;
}

class BuildingGameEvents {
    // Subscribe-only outside the hub: its On… operations raise them.
    template <class... A> using Event = vz::OwnedEvent<BuildingGameEvents, A...>;

public:
    static inline Event<> ShowSecundaryButtonGroup{"BuildingGameEvents", "ShowSecundaryButtonGroup"};
    static inline Event<> HideSecundaryButtonGroup{"BuildingGameEvents", "HideSecundaryButtonGroup"};
    static inline Event<> MoveScroll{"BuildingGameEvents", "MoveScroll"};
    static inline Event<> SecundaryButtonGroupOn{"BuildingGameEvents", "SecundaryButtonGroupOn"};
    // The int in these events is a plain number that the hub does not check, so a listener has to
    // cope with one it does not know.
    static inline Event<int> BuildOn{"BuildingGameEvents", "BuildOn"};
    static inline Event<int, vz::SceneObject*> BuildingToShow{"BuildingGameEvents", "BuildingToShow"};
    // The spawn point may be null: BuildButton raises this with true, 0 and nullptr.
    // BuildingScreenControlBase ignores all three arguments and takes any raise as a finished
    // build.
    static inline Event<bool, int, vz::SceneObject*> BuildingBuilded{"BuildingGameEvents", "BuildingBuilded"};
    static inline Event<int> ResetButtonsNew{"BuildingGameEvents", "ResetButtonsNew"};
    static inline Event<int> ResetSecondaryButtonsNew{"BuildingGameEvents", "ResetSecondaryButtonsNew"};
    // Unlike BuildingToShow, this passes the position and the rotation as values, so a listener
    // needs no spawn point object. The two Vec3 have the same type: swapping them still compiles.
    static inline Event<int, vz::Vec3, vz::Vec3> ShowBuildingNew{"BuildingGameEvents", "ShowBuildingNew"};
    static inline Event<int, vz::Vec3, vz::Vec3> BuildingBuildedNew{"BuildingGameEvents", "BuildingBuildedNew"};
    static inline Event<> BuildingAdFinished{"BuildingGameEvents", "BuildingAdFinished"};
    // These two work as a pair: BuildedBuildings leaves the colliders off until the second one is
    // raised.
    static inline Event<> TurnOffCollidersForBuildings{"BuildingGameEvents", "TurnOffCollidersForBuildings"};
    static inline Event<> TurnOnCollidersForBuildings{"BuildingGameEvents", "TurnOnCollidersForBuildings"};

    static void OnShowSecundaryButtonGroup() { ShowSecundaryButtonGroup.Raise(); }
    static void OnHideSecundaryButtonGroup() { HideSecundaryButtonGroup.Raise(); }
    static void OnMoveScroll() { MoveScroll.Raise(); }
    static void OnSecundaryButtonGroupOn() { SecundaryButtonGroupOn.Raise(); }
    static void OnBuildOn(int index) { BuildOn.Raise(index); }
    static void OnBuildingToShow(int index, vz::SceneObject* spawnPoint) { BuildingToShow.Raise(index, spawnPoint); }
    static void OnBuildingBuilded(bool buildingThatMustBeBuilded, int index, vz::SceneObject* spawnPos) {
        BuildingBuilded.Raise(buildingThatMustBeBuilded, index, spawnPos);
    }
    // The one function whose name is not simply On plus its event's name: the event is
    // ResetButtonsNew.
    static void OnResetButtonNew(int index) { ResetButtonsNew.Raise(index); }
    static void OnResetSecondaryButtonsNew(int index) { ResetSecondaryButtonsNew.Raise(index); }
    static void OnShowBuildingNew(int index, vz::Vec3 pos, vz::Vec3 rotation) { ShowBuildingNew.Raise(index, pos, rotation); }
    static void OnBuildingBuildedNew(int index, vz::Vec3 pos, vz::Vec3 rotation) { BuildingBuildedNew.Raise(index, pos, rotation); }
    static void OnBuildingAdFinished() { BuildingAdFinished.Raise(); }
    static void OnTurnOffCollidersForBuildings() { TurnOffCollidersForBuildings.Raise(); }
    static void OnTurnOnCollidersForBuildings() { TurnOnCollidersForBuildings.Raise(); }
};
