#pragma once
// Something drawn on a canvas (an image, a raw image, a text): a colour, and whether it
// can be hit by the pointer (raycastTarget). A graphic takes input while it is active and
// enabled, is a raycast target, and every canvas group above it takes input; it is hit
// where the pointer lies inside its object's RectTransform rectangle.
#include "engine/core/Animatable.h"
#include "engine/core/Color.h"
#include "engine/core/Schema.h"
#include "engine/scene/Behaviour.h"

namespace vz {

class Graphic : public Behaviour, public IAnimatedColor {
    VZ_TYPE(Graphic, Behaviour)
public:
    static void Describe(Schema<Graphic>& s) {
        s.Field("color", &Graphic::_color).Field("raycastTarget", &Graphic::_raycastTarget);
    }

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }
    // The colour's alpha times the alphas of the canvas groups above.
    float EffectiveAlpha() const;

    Color AnimatedColor() const override { return _color; }
    void SetAnimatedColor(Color color) override { _color = color; }

protected:
    Graphic() = default;

private:
    Color _color = Color::White();
    bool _raycastTarget = true;
};

} // namespace vz
