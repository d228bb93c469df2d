#pragma once
// The canvas of the services' pop-ups (no connection, update required). It stays across
// scene loads, so a pop-up shown during one start-up scene is still there in the next;
// code of later scenes finds the pop-ups through `Instance`. A second copy (the start
// scenes entered again) removes itself.
#include "engine/scene/Behaviour.h"

#include "game/shared/CustomScreen.h"

class ServicesCanvas final : public vz::Behaviour {
    VZ_TYPE(ServicesCanvas, vz::Behaviour)
public:
    static void Describe(vz::Schema<ServicesCanvas>& s) {
        s.Field("_noConnectionPopup", &ServicesCanvas::_noConnectionPopup).Field("_updatePopup", &ServicesCanvas::_updatePopup);
    }

    static inline vz::Ref<ServicesCanvas> Instance;

    CustomScreen* NoConnectionPopup() const { return _noConnectionPopup.Get(); }
    CustomScreen* UpdatePopup() const { return _updatePopup.Get(); }

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    vz::Ref<CustomScreen> _noConnectionPopup;
    vz::Ref<CustomScreen> _updatePopup;
};
