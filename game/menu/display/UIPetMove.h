#pragma once
// A pet flying its loop on the display: while the display lets a shown pet move
// (`UI_SkinAndPetCanvas.PetStartMove`) the body (`FlyerGo`) heads for the next way point,
// banking (`PetParent`, at most `Angle` degrees, half a degree a frame) into its turns, and
// goes on to the next point once within `DIstance`, after the last back to the first. A
// rig without way points does not move.
#include "engine/core/Connection.h"
#include "engine/scene/Behaviour.h"

#include <vector>

class UIPetMove final : public vz::Behaviour {
    VZ_TYPE(UIPetMove, vz::Behaviour)
public:
    static constexpr float BankStep = 0.5f;

    static void Describe(vz::Schema<UIPetMove>& s) {
        s.Field("FlyerGo", &UIPetMove::FlyerGo)
            .Field("PetParent", &UIPetMove::PetParent)
            .Field("Speed", &UIPetMove::Speed)
            .Field("RotateSpeed", &UIPetMove::RotateSpeed)
            .Field("Positions", &UIPetMove::Positions)
            .Field("DIstance", &UIPetMove::DIstance)
            .Field("Angle", &UIPetMove::Angle);
    }

    vz::ObjectRef FlyerGo;
    vz::ObjectRef PetParent;
    float Speed = 1.f;
    float RotateSpeed = 2.f;
    std::vector<vz::ObjectRef> Positions;
    float DIstance = 0.1f;
    float Angle = 30.f;

    // One step of the flight.
    void MoveFlyer();
    void OnResetIndexForBirdFlyPositions() { _index = 0; }
    int Index() const { return _index; }
    float CurrentAngle() const { return _currentAngle; }

protected:
    void OnEnabled() override;
    void OnFrame() override;

private:
    float _currentAngle = 0.f;
    int _index = 0;
    vz::Connection _onReset;
};
