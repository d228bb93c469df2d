#pragma once
// The layout of a user-interface element inside its parent's rectangle.
//
// Anchors (min, max) are fractions of the parent's rectangle; the element's size is the
// span between its anchors plus sizeDelta; the pivot (a fraction of its own rectangle) is
// the element's origin, and it sits at the anchored position from the anchor point (the
// anchors' span at the pivot fraction). The rectangle lies in the object's own plane, so it
// turns and scales with the object's transform.
//
// The object's transform stays the truth for where the element is: code may move, turn or
// re-parent it freely; the anchored position reads back from it. When the parent's
// rectangle changes (another screen size) the element keeps its anchored position. The
// "anchoredPosition" of data places the element once, when it is first laid out (created,
// or at the scene's first layout) — unless its transform already puts it somewhere: an
// x or y in its "position", or the pose it was spawned with, which then stands.
#include "engine/core/Math.h"
#include "engine/core/Schema.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/UiRect.h"

#include <array>
#include <cstdint>
#include <optional>

namespace vz {

class RectTransform final : public Behaviour {
    VZ_TYPE(RectTransform, Behaviour)
public:
    static void Describe(Schema<RectTransform>& s) {
        s.Field("anchorMin", &RectTransform::_anchorMin)
            .Field("anchorMax", &RectTransform::_anchorMax)
            .Field("pivot", &RectTransform::_pivot)
            .Field("sizeDelta", &RectTransform::_sizeDelta)
            .Field("anchoredPosition", &RectTransform::_anchoredPosition);
    }

    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot);
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta);
    // Sets the size with the current anchors (sizeDelta takes the difference).
    void SetSize(Vec2 size);
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    // The rectangle in the object's local units, relative to the pivot (its origin).
    UiRect Rect() const;
    Vec2 Size() const { return Rect().Size(); }
    float Width() const { return Rect().width; }
    float Height() const { return Rect().height; }
    // Corners in world space: lower-left, upper-left, upper-right, lower-right.
    std::array<Vec3, 4> WorldCorners() const;

    // The parent's rectangle in the parent's local units (null at the top of a UI tree).
    static std::optional<UiRect> ParentRect(const SceneObject& object);

    // Bumped by every layout change; cached rectangles of older versions are recomputed.
    static std::uint64_t LayoutVersion() { return _layoutVersion; }
    static void LayoutChanged() { ++_layoutVersion; }

protected:
    void OnCreated() override;
    // An element that comes into the active tree (or leaves it: a layout group closes the
    // gap) changes the layout.
    void OnEnabled() override { LayoutChanged(); }
    void OnDisabled() override { LayoutChanged(); }

private:
    friend class LayoutGroup;
    friend class UiSystem;

    // Where the pivot sits, in the parent's local units, at anchored position 0.
    Vec2 AnchorPoint() const;
    // Applies the data placement once and keeps the anchored position when the parent's
    // rectangle has changed. The canvas root and layout-group children are placed by them.
    void Place();
    // A layout group (or the canvas) has put the element at `localPosition`.
    void PlacedBy(Vec2 localPosition);
    bool IsCanvasRoot() const;

    Vec2 _anchorMin{0.5f, 0.5f};
    Vec2 _anchorMax{0.5f, 0.5f};
    Vec2 _pivot{0.5f, 0.5f};
    Vec2 _sizeDelta{100.f, 100.f};
    Vec2 _anchoredPosition{0.f, 0.f};

    // Placement state (not data).
    bool _placed = false;
    Vec2 _anchorPoint{0.f};      // the anchor point the local position was placed against
    Id _placedParent;            // … and the parent it was placed in

    // The rectangle of the last computation, valid for one frame, layout version and parent.
    mutable UiRect _rect;
    mutable long long _rectFrame = -1;
    mutable std::uint64_t _rectVersion = 0;
    mutable Id _rectParent;

    static inline std::uint64_t _layoutVersion = 1;
};

} // namespace vz
