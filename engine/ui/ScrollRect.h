#pragma once
// A scroll view: a content rectangle moved inside a viewport by dragging, gliding on after
// the finger lifts (inertia) and slowing by the deceleration rate: the share of the speed
// kept after one second (0 stops at once, 1 never slows). Clamped movement keeps the
// content covering the viewport while dragging and gliding (content smaller than the
// viewport along an axis does not move along it); positions set by code stand as set.
// A drag that starts on a button inside the view takes the click away from that button.
// Speeds are in the content's parent units per second, and it glides in real time.
//
// Normalised position: 0 shows the content's left / bottom end, 1 its right / top end.
#include "engine/core/Schema.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiListeners.h"

namespace vz {

VZ_ENUM_CLASS(ScrollMovement, Unrestricted, Clamped)

class ScrollRect final : public Behaviour {
    VZ_TYPE(ScrollRect, Behaviour)
public:
    static void Describe(Schema<ScrollRect>& s) {
        s.Field("content", &ScrollRect::_content)
            .Field("viewport", &ScrollRect::_viewport)
            .Field("horizontal", &ScrollRect::_horizontal)
            .Field("vertical", &ScrollRect::_vertical)
            .Field("movementType", &ScrollRect::_movementType)
            .Field("inertia", &ScrollRect::_inertia)
            .Field("decelerationRate", &ScrollRect::_decelerationRate);
    }

    RectTransform* Content() const { return _content.Get(); }
    void SetContent(RectTransform* content) { _content = content; }
    // The viewport set, else this object's own rectangle.
    RectTransform* Viewport() const;
    float ViewportWidth() const;
    float ViewportHeight() const;

    bool Horizontal() const { return _horizontal; }
    void SetHorizontal(bool on) { _horizontal = on; }
    bool Vertical() const { return _vertical; }
    void SetVertical(bool on) { _vertical = on; }
    ScrollMovement MovementType() const { return _movementType; }
    void SetMovementType(ScrollMovement type) { _movementType = type; }
    bool Inertia() const { return _inertia; }
    void SetInertia(bool on) { _inertia = on; }
    float DecelerationRate() const { return _decelerationRate; }
    void SetDecelerationRate(float rate);   // clamped to [0, 1]

    // The content's anchored position.
    Vec2 ContentPosition() const;
    void SetContentPosition(Vec2 position);
    Vec2 Velocity() const { return _velocity; }
    void SetVelocity(Vec2 velocity) { _velocity = velocity; }
    void StopMovement() { _velocity = Vec2(0.f); }
    bool IsDragging() const { return _dragging; }

    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    void SetHorizontalNormalizedPosition(float x);
    void SetVerticalNormalizedPosition(float y);

    // Runs with the content position whenever dragging, gliding or a normalised set moves it.
    UiListeners<Vec2>& OnValueChanged() { return _listeners; }

protected:
    void OnCreated() override { SetDecelerationRate(_decelerationRate); }
    void OnFrame() override;
    void OnDisabled() override;

private:
    friend class UiSystem;
    // The pointer in the viewport's local units.
    void BeginDrag(Vec2 pointer);
    void Drag(Vec2 pointer, float realDelta);
    void EndDrag();

    struct Bounds2 {
        Vec2 viewMin, viewMax, contentMin, contentMax;
    };
    bool ContentBounds(Bounds2& out) const;   // both in the viewport's local units
    // Moves the content by a viewport-space offset.
    void MoveContent(Vec2 viewportOffset);
    // Pulls clamped content back over the viewport; true per axis that had to move.
    glm::bvec2 ClampContent();
    void Moved();

    Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;
    bool _horizontal = true;
    bool _vertical = true;
    ScrollMovement _movementType = ScrollMovement::Clamped;
    bool _inertia = true;
    float _decelerationRate = 0.135f;

    Vec2 _velocity{0.f};
    bool _dragging = false;
    Vec2 _dragStartPointer{0.f};
    Vec2 _lastPointer{0.f};
    UiListeners<Vec2> _listeners;
};

} // namespace vz
