#pragma once
// The display of the heroine and her pet over the menu screens; a pet that has slid into
// place may start flying its loop. Only what the result character sets on it is here so
// far; the display comes with the skins and pets screen.
#include "engine/scene/Behaviour.h"

class UI_SkinAndPetCanvas final : public vz::Behaviour {
    VZ_TYPE(UI_SkinAndPetCanvas, vz::Behaviour)
public:
    static inline vz::Ref<UI_SkinAndPetCanvas> Instance;
    bool PetStartMove() const { return _petStartMove; }
    void SetPetStartMove(bool v) { _petStartMove = v; }

protected:
    void OnCreated() override {
        if (!Instance) Instance = this;
    }

private:
    bool _petStartMove = false;
};
