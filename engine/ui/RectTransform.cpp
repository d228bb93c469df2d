/*
 * Computes element rectangles from anchors, pivot and size, and keeps each element's local
 * position in step with them. Rect asks the parent for its rectangle, so a computation climbs the
 * tree until a cached rectangle or a root answers. Place and PlacedBy record the anchor point and
 * parent they worked against; later calls compare these with the current ones to tell a moved
 * anchor from a new parent. A change to anchors, pivot or size must bump the shared layout
 * version, or Rect would return a stale result within the same frame.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/Runtime.h"
#include "engine/ui/Canvas.h"

namespace vz {

namespace {
Vec2 Xy(Vec3 v) { return {v.x, v.y}; }
Id ParentId(const SceneObject& o) { return o.Parent() ? o.Parent()->GetId() : Id{}; }
} // namespace

std::optional<UiRect> RectTransform::ParentRect(const SceneObject& object) {
    SceneObject* p = object.Parent();
    if (!p) return std::nullopt;
    // An element's own rectangle comes before a root canvas on the same object. Only the direct
    // parent is asked, so a plain object in between ends the chain.
    if (auto* rt = p->GetComponent<RectTransform>()) return rt->Rect();
    if (auto* c = p->GetComponent<Canvas>(); c && c->IsRoot()) return c->RootRect();
    return std::nullopt;
}

bool RectTransform::IsCanvasRoot() const {
    auto* c = GetComponent<Canvas>();
    return c && c->IsRoot();
}

UiRect RectTransform::Rect() const {
    const long long frame = GetRuntime().GetTime().frame;
    const Id parent = ParentId(Object());
    if (_rectFrame == frame && _rectVersion == _layoutVersion && _rectParent == parent) return _rect;

    auto* canvas = GetComponent<Canvas>();
    const bool root = canvas && canvas->IsRoot();
    if (root && canvas->IsScreenSpace()) {
        _rect = canvas->RootRect();   // the canvas sizes itself to the screen
    } else {
        Vec2 size = _sizeDelta;
        // Stretching adds to sizeDelta: a parent 800 wide with anchors 0 to 1 and a sizeDelta of
        // -20 gives 780. A root canvas outside screen space has sizeDelta alone as its size.
        if (!root)
            if (auto pr = ParentRect(Object())) size += pr->Size() * (_anchorMax - _anchorMin);
        // The origin is the pivot, so a 100 by 100 element with pivot 0.5 starts at (-50, -50).
        _rect = UiRect{-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
    }
    _rectFrame = frame;
    _rectVersion = _layoutVersion;
    _rectParent = parent;
    return _rect;
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    const UiRect r = Rect();
    const SceneObject& o = Object();
    return {o.TransformPoint({r.x, r.y, 0.f}), o.TransformPoint({r.x, r.y + r.height, 0.f}),
            o.TransformPoint({r.x + r.width, r.y + r.height, 0.f}), o.TransformPoint({r.x + r.width, r.y, 0.f})};
}

Vec2 RectTransform::AnchorPoint() const {
    auto pr = ParentRect(Object());
    if (!pr) return {0.f, 0.f};
    const Vec2 at = _anchorMin + (_anchorMax - _anchorMin) * _pivot;
    return pr->Min() + pr->Size() * at;
}

void RectTransform::OnCreated() { Place(); }

void RectTransform::Place() {
    if (IsCanvasRoot()) return;
    SceneObject& o = Object();
    const Id parent = ParentId(o);
    const Vec2 anchor = AnchorPoint();
    const Vec3 lp = o.LocalPosition();
    Vec3 target = lp;
    if (!_placed) {
        // The data placement, unless the transform already puts the element somewhere (a
        // "position" of its own, or the pose it was spawned with), which then stands.
        if (lp.x == 0.f && lp.y == 0.f) {
            target.x = anchor.x + _anchoredPosition.x;
            target.y = anchor.y + _anchoredPosition.y;
        }
    } else if (_placedParent == parent) {
        // Moving by the anchor's shift keeps the offset, including moves made by code. If the
        // anchor goes from x 400 to 500, an element at 390 goes to 490 and stays at anchored -10.
        target.x += anchor.x - _anchorPoint.x;
        target.y += anchor.y - _anchorPoint.y;
    }
    // Re-parented since the last placement: the position as the move left it is kept.
    _placed = true;
    _anchorPoint = anchor;
    _placedParent = parent;
    if (target != lp) o.SetLocalPosition(target);
    // Read back from the final position, so a transform that overrode the data placement, or a new
    // parent, is reflected here.
    _anchoredPosition = Xy(target) - anchor;
}

void RectTransform::PlacedBy(Vec2 localPosition) {
    SceneObject& o = Object();
    Vec3 lp = o.LocalPosition();
    const Vec3 target{localPosition.x, localPosition.y, lp.z};
    if (target != lp) o.SetLocalPosition(target);
    _placed = true;
    _anchorPoint = AnchorPoint();
    _placedParent = ParentId(o);
    _anchoredPosition = localPosition - _anchorPoint;
}

Vec2 RectTransform::AnchoredPosition() const {
    if (IsCanvasRoot()) return Xy(Object().LocalPosition());
    if (!_placed) return _anchoredPosition;
    const Vec2 lp = Xy(Object().LocalPosition());
    // The stored anchor point is used because the position was set against it. If the parent has
    // been resized but Place has not yet run, a fresh anchor would give a false offset.
    if (_placedParent == ParentId(Object())) return lp - _anchorPoint;
    return lp - AnchorPoint();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    if (IsCanvasRoot()) return;
    if (!_placed) {
        _anchoredPosition = position;
        Place();
        return;
    }
    // Place brings the stored anchor point and parent up to date first, so the new offset is
    // measured from the current anchor.
    Place();
    SceneObject& o = Object();
    Vec3 lp = o.LocalPosition();
    o.SetLocalPosition({_anchorPoint.x + position.x, _anchorPoint.y + position.y, lp.z});
    _anchoredPosition = position;
}

// Changing the anchors or the pivot keeps the anchored position: Place moves the element
// by however far its anchor point moved.
void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    _anchorMin = min;
    _anchorMax = max;
    LayoutChanged();
    // An element not yet placed is left for its first placement, which will use the new anchors.
    if (_placed) Place();
}

void RectTransform::SetPivot(Vec2 pivot) {
    _pivot = pivot;
    LayoutChanged();
    if (_placed) Place();
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
    _sizeDelta = sizeDelta;
    LayoutChanged();
    if (_placed) Place();
}

void RectTransform::SetSize(Vec2 size) {
    Vec2 span{0.f};
    // The inverse of the sum in Rect: for a width of 300 across a span of 800, sizeDelta becomes
    // -500.
    if (auto pr = ParentRect(Object())) span = pr->Size() * (_anchorMax - _anchorMin);
    SetSizeDelta(size - span);
}

} // namespace vz
