/*
 * Moves a content rectangle behind a viewport by dragging, gliding or setting a normalised
 * position. BeginDrag resets the velocity, Drag moves the content and measures its speed, and
 * EndDrag leaves that speed for OnFrame to glide on and slow down. Limits are worked out in the
 * viewport's local units by ContentBounds, and MoveContent converts the resulting offsets to the
 * content's parent units. Drag and OnFrame clamp after moving, so the velocity has to be corrected
 * afterwards from what really happened.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vz {

namespace {
constexpr float kStopSpeed = 1.f;   // units per second below which a glide ends
}

RectTransform* ScrollRect::Viewport() const {
    if (RectTransform* v = _viewport.Get()) return v;
    return GetComponent<RectTransform>();
}

float ScrollRect::ViewportWidth() const {
    RectTransform* v = Viewport();
    return v ? v->Width() : 0.f;
}

float ScrollRect::ViewportHeight() const {
    RectTransform* v = Viewport();
    return v ? v->Height() : 0.f;
}

void ScrollRect::SetDecelerationRate(float rate) {
    // A non-finite rate falls back to the field's default, since std::clamp would pass NaN on to
    // the glide.
    _decelerationRate = std::isfinite(rate) ? std::clamp(rate, 0.f, 1.f) : 0.135f;
}

Vec2 ScrollRect::ContentPosition() const {
    RectTransform* c = _content.Get();
    return c ? c->AnchoredPosition() : Vec2(0.f);
}

void ScrollRect::SetContentPosition(Vec2 position) {
    if (RectTransform* c = _content.Get()) c->SetAnchoredPosition(position);
}

bool ScrollRect::ContentBounds(Bounds2& out) const {
    RectTransform* c = _content.Get();
    RectTransform* v = Viewport();
    if (!c || !v) return false;
    const UiRect view = v->Rect();
    out.viewMin = view.Min();
    out.viewMax = view.Max();
    out.contentMin = Vec2(std::numeric_limits<float>::max());
    out.contentMax = Vec2(std::numeric_limits<float>::lowest());
    // All four corners are needed because the content may be turned or scaled relative to the
    // viewport; the result is the upright box around them.
    for (const Vec3& corner : c->WorldCorners()) {
        Vec3 p = v->Object().InverseTransformPoint(corner);
        out.contentMin = glm::min(out.contentMin, Vec2(p.x, p.y));
        out.contentMax = glm::max(out.contentMax, Vec2(p.x, p.y));
    }
    return true;
}

void ScrollRect::MoveContent(Vec2 offset) {
    RectTransform* c = _content.Get();
    RectTransform* v = Viewport();
    if (!c || !v || (offset.x == 0.f && offset.y == 0.f)) return;
    // The offset in the viewport's units, as the content's parent sees it.
    const SceneObject& view = v->Object();
    // Converting two points and subtracting them cancels the translation, leaving only the turn
    // and scale between the two spaces.
    Vec3 from = view.TransformPoint({0.f, 0.f, 0.f}), to = view.TransformPoint({offset.x, offset.y, 0.f});
    Vec2 delta = offset;
    if (SceneObject* parent = c->Object().Parent(); parent && parent != &view) {
        Vec3 a = parent->InverseTransformPoint(from), b = parent->InverseTransformPoint(to);
        delta = {b.x - a.x, b.y - a.y};
    }
    c->SetAnchoredPosition(c->AnchoredPosition() + delta);
}

glm::bvec2 ScrollRect::ClampContent() {
    glm::bvec2 clamped{false, false};
    Bounds2 b;
    if (_movementType != ScrollMovement::Clamped || !ContentBounds(b)) return clamped;
    Vec2 offset{0.f};
    for (int axis = 0; axis < 2; ++axis) {
        const float content = b.contentMax[axis] - b.contentMin[axis], view = b.viewMax[axis] - b.viewMin[axis];
        // Content that fits is left where it is. Larger content can leave a gap at only one end,
        // so one correction per axis is enough.
        if (content <= view) continue;
        // With a view from -100 to 100 and content from -350 to 50, the upper end falls short and
        // the offset is +50, giving -300 to 100.
        if (b.contentMin[axis] > b.viewMin[axis]) offset[axis] = b.viewMin[axis] - b.contentMin[axis];
        else if (b.contentMax[axis] < b.viewMax[axis]) offset[axis] = b.viewMax[axis] - b.contentMax[axis];
        clamped[axis] = offset[axis] != 0.f;
    }
    MoveContent(offset);
    return clamped;
}

void ScrollRect::Moved() { _listeners.Invoke(*this, "onValueChanged", ContentPosition()); }

void ScrollRect::BeginDrag(Vec2 pointer) {
    _dragging = true;
    _dragStartPointer = pointer;
    _lastPointer = pointer;
    _velocity = Vec2(0.f);
}

void ScrollRect::Drag(Vec2 pointer, float realDelta) {
    if (!_dragging) return;
    Vec2 step = pointer - _lastPointer;
    // Updated before any clamping, so pointer travel past an end is not saved up and turning back
    // moves the content at once.
    _lastPointer = pointer;
    if (!_horizontal) step.x = 0.f;
    if (!_vertical) step.y = 0.f;
    Bounds2 b;
    // ClampContent skips axes where the content fits, so their step has to be cancelled here.
    if (_movementType == ScrollMovement::Clamped && ContentBounds(b))
        for (int axis = 0; axis < 2; ++axis)
            if (b.contentMax[axis] - b.contentMin[axis] <= b.viewMax[axis] - b.viewMin[axis]) step[axis] = 0.f;
    const Vec2 before = ContentPosition();
    MoveContent(step);
    ClampContent();
    const Vec2 after = ContentPosition();
    if (realDelta > 0.f) {
        // Speed comes from the movement left after clamping, so pushing against an end adds none.
        const Vec2 speed = (after - before) / realDelta;
        // Blending evens out jerky pointer steps: a frame of 0.02 s gives the new speed a weight
        // of 0.2, and from 0.1 s on it replaces the old one.
        _velocity = glm::mix(_velocity, speed, std::min(realDelta * 10.f, 1.f));
    }
    if (after != before) Moved();
}

void ScrollRect::EndDrag() {
    _dragging = false;
    if (!_inertia) _velocity = Vec2(0.f);
}

void ScrollRect::OnDisabled() {
    // Later Drag calls are ignored until a new BeginDrag.
    _dragging = false;
    _velocity = Vec2(0.f);
}

void ScrollRect::OnFrame() {
    if (_dragging || !_content) return;
    if (!_inertia) _velocity = Vec2(0.f);
    if (_velocity == Vec2(0.f)) return;
    const float dt = Time::RealDeltaTime();
    if (dt <= 0.f) return;
    // The glide runs in real time: scroll views keep working while the game is paused.
    const float keep = std::pow(_decelerationRate, dt);
    for (int axis = 0; axis < 2; ++axis) {
        // Raising the rate to the power of dt makes slowing independent of frame rate: at 0.25,
        // two half-second frames each halve the speed, leaving the same quarter as one full
        // second.
        _velocity[axis] *= keep;
        if (std::fabs(_velocity[axis]) < kStopSpeed) _velocity[axis] = 0.f;
    }
    if (!_horizontal) _velocity.x = 0.f;
    if (!_vertical) _velocity.y = 0.f;
    if (_velocity == Vec2(0.f)) return;
    RectTransform* c = _content.Get();
    c->SetAnchoredPosition(c->AnchoredPosition() + _velocity * dt);
    const glm::bvec2 clamped = ClampContent();
    // Reaching an end stops the glide on that axis only; the other carries on.
    if (clamped.x) _velocity.x = 0.f;
    if (clamped.y) _velocity.y = 0.f;
    Moved();
}

Vec2 ScrollRect::NormalizedPosition() const {
    Bounds2 b;
    if (!ContentBounds(b)) return Vec2(0.f);
    Vec2 out{0.f};
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = (b.contentMax[axis] - b.contentMin[axis]) - (b.viewMax[axis] - b.viewMin[axis]);
        // With a view from -100 to 100 and content from -350 to 250, 400 is hidden and 250 of it
        // lies below, giving 0.625. An axis with nothing hidden reports 0, and unrestricted
        // content can read outside 0 to 1.
        if (hidden > 0.f) out[axis] = (b.viewMin[axis] - b.contentMin[axis]) / hidden;
    }
    return out;
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
    Bounds2 b;
    if (!ContentBounds(b)) return;
    Vec2 offset{0.f};
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = (b.contentMax[axis] - b.contentMin[axis]) - (b.viewMax[axis] - b.viewMin[axis]);
        if (hidden <= 0.f || !std::isfinite(position[axis])) continue;
        // Solves NormalizedPosition for the content's lower end: 0.5 in that same example wants
        // -300, an offset of +50. Velocity is untouched, so a glide under way continues from
        // there.
        const float wantedMin = b.viewMin[axis] - std::clamp(position[axis], 0.f, 1.f) * hidden;
        offset[axis] = wantedMin - b.contentMin[axis];
    }
    if (offset == Vec2(0.f)) return;
    MoveContent(offset);
    Moved();
}

// The other axis is handed its current value, so content within its range stays put along it.
void ScrollRect::SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, NormalizedPosition().y}); }
void ScrollRect::SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({NormalizedPosition().x, y}); }

} // namespace vz
