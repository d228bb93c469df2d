#pragma once
// Fits an orthographic camera to the screen in pixels, so that what it draws lines up with
// the interface of overlay canvases (whose world units are screen pixels): an effect placed
// at a star's world position shows on that star, whatever the window's size.
#include "engine/scene/Behaviour.h"

class OverlayPixelCamera final : public vz::Behaviour {
    VZ_TYPE(OverlayPixelCamera, vz::Behaviour)
public:
    static void Describe(vz::Schema<OverlayPixelCamera>& s) { s.Field("_distance", &OverlayPixelCamera::_distance); }

protected:
    void OnEnabled() override { Fit(); }
    void OnFrame() override { Fit(); }

private:
    void Fit();
    float _distance = 100.f;   // how far behind the interface plane the camera stands
};
