#pragma once
// A trail behind a moving object: while emitting, the object's world position is kept
// each frame it has moved at least `minVertexDistance`, and every kept point fades out
// `time` seconds of game time after it was laid. The window draws from the oldest point
// to the object's current position, `width` wide. Turning emission off lays no new
// points; the ones laid still fade on their own time (a pet's trail is switched off
// while it is moved to the heroine after a scene load, so no streak crosses the room).
#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Schema.h"
#include "engine/scene/Behaviour.h"

#include <deque>

namespace vz {

struct TrailPoint {
    Vec3 position{0.f};
    double time = 0.0;   // game time it was laid
};

class TrailRenderer final : public Behaviour {
    VZ_TYPE(TrailRenderer, Behaviour)
public:
    static void Describe(Schema<TrailRenderer>& s) {
        s.Field("emitting", &TrailRenderer::_emitting)
            .Field("time", &TrailRenderer::_time)
            .Field("width", &TrailRenderer::_width)
            .Field("color", &TrailRenderer::_color)
            .Field("minVertexDistance", &TrailRenderer::_minVertexDistance)
            .Method("Clear", &TrailRenderer::Clear);
    }

    bool Emitting() const { return _emitting; }
    void SetEmitting(bool emitting) { _emitting = emitting; }
    float Time() const { return _time; }
    void SetTime(float seconds) { _time = seconds; }
    float Width() const { return _width; }
    Color GetColor() const { return _color; }
    void Clear() { _points.clear(); }
    // Oldest first.
    const std::deque<TrailPoint>& Points() const { return _points; }

protected:
    // After every frame hook and the animation, so the frame's movement is in.
    void OnAfterFrame() override;

private:
    bool _emitting = true;
    float _time = 0.5f;
    float _width = 0.1f;
    Color _color = Color::White();
    float _minVertexDistance = 0.05f;
    std::deque<TrailPoint> _points;
};

} // namespace vz
