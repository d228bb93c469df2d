/*
 * Keeps the canvases' element trees laid out, turns touches into presses, clicks and scroll drags,
 * and converts between screen points and elements. Each frame begins with a layout check, then
 * touch handling, so touches are tested against rectangles that are up to date. A touch that
 * begins is stored as a press holding the control and scroll view found under it; moving may turn
 * it into a drag, and ending it may click. Raycasts and coordinate queries first go through
 * Current(), which refreshes a stale layout, so they can be asked in the middle of a frame.
 */
#include "engine/ui/UiSystem.h"

#include "engine/input/Input.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace vz {

namespace {

// Measured in a straight line from where the touch began, and it must be exceeded: from (100, 100)
// to (106, 108) is exactly 10 and still a tap, while (107, 108) drags.
constexpr float kDragThreshold = 10.f;   // screen pixels a touch moves before it drags

// Where a ray meets an object's plane, in the object's local units. Screen-pixel canvases
// are flat on the screen, so a hit behind the ray's origin counts there.
std::optional<Vec2> HitLocal(const SceneObject& o, const Ray& ray, bool screenPixels) {
    const Vec3 scale = o.LossyScale();
    // An object flattened to zero along x or y has no usable inverse transform, so it cannot be
    // hit.
    if (scale.x == 0.f || scale.y == 0.f) return std::nullopt;
    const Vec3 normal = o.Rotation() * kForward;
    const float facing = glm::dot(normal, ray.direction);
    if (std::fabs(facing) < 1e-6f) return std::nullopt;   // seen edge-on
    // Distance along the ray to the plane: a ray from the origin along +z meets a plane through z
    // = 5 at t = 5. The normal's sign cancels out, so an element can be hit from either side.
    const float t = glm::dot(o.Position() - ray.origin, normal) / facing;
    if (!screenPixels && t < 0.f) return std::nullopt;
    const Vec3 local = o.InverseTransformPoint(ray.At(t));
    if (!std::isfinite(local.x) || !std::isfinite(local.y)) return std::nullopt;
    return Vec2{local.x, local.y};
}

// Both sides of the test are relative to the pivot: a 100 x 100 element with a centred pivot spans
// -50 to 50 on each axis.
bool Inside(const SceneObject& o, const RectTransform& rt, const Ray& ray, bool screenPixels) {
    auto local = HitLocal(o, ray, screenPixels);
    return local && rt.Rect().Contains(*local);
}

// Collects the elements that take input under a ray, in drawing order.
struct HitWalk {
    Ray ray;
    bool screenPixels;
    std::vector<Graphic*>& out;

    // Visits a parent before its children and siblings in order, so a later entry in `out` is
    // drawn over an earlier one. RaycastAll relies on this when it reverses the list.
    void Visit(const SceneObject& o, const GroupState& parent) {
        // A disabled nested canvas takes its whole subtree out of the walk, not just its own
        // graphic.
        if (auto* nested = o.GetComponent<Canvas>(); nested && !nested->Enabled()) return;
        const GroupState state = CanvasGroup::Combine(parent, o);
        // Below a group that takes no input only a group that ignores its parents can bring
        // input back: hidden screens cost a look for groups, nothing more.
        if (state.blocksRaycasts) {
            auto* rt = o.GetComponent<RectTransform>();
            // Returning here skips the mask's own graphic as well as everything below it. An
            // enabled mask without a RectTransform has no rectangle to be inside, so nothing under
            // it is hit.
            if (auto* mask = o.GetComponent<RectMask>(); mask && mask->Enabled())
                if (!rt || !Inside(o, *rt, ray, screenPixels)) return;
            if (auto* g = o.GetComponent<Graphic>(); g && rt && g->Enabled() && g->RaycastTarget() && Inside(o, *rt, ray, screenPixels))
                out.push_back(g);
        }
        for (const SceneObject* c : o.Children())
            if (c->ActiveInHierarchy() && !c->IsDestroyPending()) Visit(*c, state);
    }
};

} // namespace

UiSystem::UiSystem(Runtime& runtime) : _runtime(runtime) {}

// Works from the top down because each step needs the one before: an element is placed in its
// parent's rectangle, its group then arranges the children inside its own, and only then are the
// children visited. An inactive object ends the walk for its subtree unless `includeInactive` is
// set.
void UiSystem::LayoutTree(SceneObject& o, bool includeInactive) {
    if (!includeInactive && !o.ActiveInHierarchy()) return;
    if (auto* rt = o.GetComponent<RectTransform>()) rt->Place();
    if (auto* group = o.GetComponent<LayoutGroup>(); group && group->Enabled()) group->Arrange();
    for (SceneObject* c : o.Children()) LayoutTree(*c, includeInactive);
}

// ---- frames -----------------------------------------------------------------------------

void UiSystem::OnFrameBegin() {
    EnsureLayout();
    HandleTouches();
}

void UiSystem::OnSceneBuilt() { Layout(true); }

void UiSystem::Register(Canvas& canvas) {
    // Removing it first means registering twice leaves one entry, moved to the end of the list.
    Unregister(canvas);
    _canvases.emplace_back(canvas);
}

void UiSystem::Unregister(Canvas& canvas) {
    const Id id = canvas.GetId();
    // Also sweeps out references to canvases that no longer exist.
    std::erase_if(_canvases, [&](const Ref<Canvas>& c) { return c.RawId() == id || !c; });
}

std::vector<Canvas*> UiSystem::Canvases() const {
    std::vector<Canvas*> out;
    for (const auto& ref : _canvases)
        if (Canvas* c = ref.Get(); c && c->IsActiveAndEnabled() && c->IsRoot()) out.push_back(c);
    // Sorted from high to low, so the frontmost canvas comes first: screen-pixel canvases, then
    // higher camera depth, higher sort order and later scene order. A screen canvas with sort
    // order 0 has a key starting (1, 0, 0) and beats a camera canvas at depth 5 and sort order 10,
    // which starts (0, 5, 10).
    auto key = [](const Canvas* c) {
        const Camera* cam = c->UsesScreenPixels() ? nullptr : c->EventCamera();
        return std::make_tuple(c->UsesScreenPixels() ? 1 : 0, cam ? cam->Depth() : 0.f, c->SortOrder(), Runtime::OrderOf(*c));
    };
    std::stable_sort(out.begin(), out.end(), [&](const Canvas* a, const Canvas* b) { return key(a) > key(b); });
    return out;
}

void UiSystem::Layout(bool includeInactive) {
    _layoutFrame = _runtime.GetTime().frame;
    _layoutScreen = _runtime.GetInput().ScreenSize();
    // Canvases() leaves out inactive canvases, so a full layout has to search the scene for them.
    std::vector<Canvas*> canvases = includeInactive ? _runtime.FindAll<Canvas>(true) : Canvases();
    for (Canvas* c : canvases) {
        // The search also returns nested canvases; those are laid out as part of their root's
        // tree.
        if (!c->IsRoot()) continue;
        c->UpdateRoot();
        LayoutTree(c->Object(), includeInactive);
    }
    // Recorded after the walk, so version bumps made by the layout itself do not cause another
    // one.
    _layoutVersion = RectTransform::LayoutVersion();
    _hierarchyVersion = SceneObject::HierarchyVersion();
}

void UiSystem::EnsureLayout() {
    const Vec2 screen = _runtime.GetInput().ScreenSize();
    // The bump makes the version comparison below fail and also outdates the cached rectangles.
    // Layout() stores the new size, so one resize bumps only once.
    if (screen != _layoutScreen) RectTransform::LayoutChanged();
    // Only a change lays out again: a layout of an unchanged tree places every element
    // where it already stands (layout settings, canvases, layout groups, elements coming
    // into or leaving the tree, parents and sibling order all count as changes), and
    // laying out every frame cost the autoplay more than the rest of the game's frame.
    if (_layoutVersion != RectTransform::LayoutVersion() || _hierarchyVersion != SceneObject::HierarchyVersion()) Layout(false);
}

// ---- touches ----------------------------------------------------------------------------

void UiSystem::HandleTouches() {
    // Held by value, so handlers run from this loop cannot alter the list being walked.
    const std::vector<Touch> touches = _runtime.GetInput().Touches();
    auto find = [&](int id) -> Press* {
        for (Press& p : _presses)
            if (p.touch == id) return &p;
        return nullptr;
    };
    auto forget = [&](int id) { std::erase_if(_presses, [&](const Press& p) { return p.touch == id; }); };
    for (const Touch& t : touches) {
        switch (t.phase) {
        case TouchPhase::Began:
            // The same id began again without an end. The old press is ended as cancelled, which
            // releases its button without a click, before the new one starts.
            if (Press* stale = find(t.id)) {
                Press p = *stale;
                forget(t.id);
                Ended(p, t.position, true);
            }
            Began(t.id, t.position);
            break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            // A finger at rest is passed on too, so a running drag gets a Drag call with the
            // frame's time even when the position has not changed.
            if (Press* p = find(t.id)) Moved(*p, t.position);
            break;
        case TouchPhase::Ended:
        case TouchPhase::Cancelled:
            if (Press* p = find(t.id)) {
                // The final position counts as movement first: a release that lands past the
                // threshold becomes a drag and does not click.
                Moved(*p, t.position);
                // Copied and removed from the list before Ended() runs, since press-up and click
                // handlers may run arbitrary code; `p` is invalid after forget().
                Press done = *p;
                forget(t.id);
                Ended(done, t.position, t.phase == TouchPhase::Cancelled);
            }
            break;
        }
    }
    // Presses whose touch vanished without an end (input cleared) are let go quietly.
    std::erase_if(_presses, [&](const Press& p) {
        return std::none_of(touches.begin(), touches.end(), [&](const Touch& t) { return t.id == p.touch; });
    });
}

namespace {
// The nearest active, enabled control (a button, a drop-down) at or above an element; a
// control that is there but not interactable still takes the press (and ignores it).
Selectable* ControlAbove(Graphic* hit) {
    for (SceneObject* o = hit ? &hit->Object() : nullptr; o; o = o->Parent())
        if (Selectable* c = o->GetComponent<Selectable>(); c && c->IsActiveAndEnabled()) return c;
    return nullptr;
}

// The nearest active scroll view wins, so with one nested in another the inner one gets the drag.
ScrollRect* ScrollAbove(Graphic* hit) {
    for (SceneObject* o = hit ? &hit->Object() : nullptr; o; o = o->Parent())
        if (ScrollRect* s = o->GetComponent<ScrollRect>(); s && s->IsActiveAndEnabled()) return s;
    return nullptr;
}
} // namespace

void UiSystem::Began(int touch, Vec2 position) {
    Graphic* hit = TopmostAt(position);
    Press press;
    press.touch = touch;
    press.start = position;
    press.scroll = ScrollAbove(hit);
    Selectable* button = ControlAbove(hit);
    if (button && button->IsInteractable()) {
        press.button = button;
        press.clickable = true;
    }
    // Stored even when nothing was hit; such a press has no scroll view or button, so moving and
    // ending it do nothing. It is stored before PressDown() runs the control's own code.
    _presses.push_back(press);
    if (button && press.clickable) {
        // A count rather than a flag: with two fingers on one button it goes to 2, and the button
        // stays pressed until both lift.
        ++button->_pressCount;
        button->PressDown();
    }
}

void UiSystem::Moved(Press& press, Vec2 position) {
    ScrollRect* scroll = press.scroll.Get();
    if (!scroll) return;
    RectTransform* viewport = scroll->Viewport();
    if (!viewport) return;
    if (!press.dragging) {
        if (glm::length(position - press.start) <= kDragThreshold) return;
        // The drag starts from the original press point, so the first Drag() call below covers the
        // distance travelled before the threshold was passed.
        auto from = ScreenToLocal(viewport->Object(), press.start);
        if (!from) return;
        scroll->BeginDrag(*from);
        press.dragging = true;
        press.clickable = false;   // a drag is not a tap
    }
    // If the pointer's ray misses the viewport's plane, this update is skipped but the drag goes
    // on.
    if (auto at = ScreenToLocal(viewport->Object(), position))
        scroll->Drag(*at, static_cast<float>(_runtime.GetTime().realDelta));
}

void UiSystem::Ended(Press& press, Vec2 position, bool cancelled) {
    if (press.dragging)
        if (ScrollRect* scroll = press.scroll.Get()) scroll->EndDrag();
    Selectable* button = press.button.Get();
    if (!button) return;
    // What lies under the release is decided before any press-up handler changes the UI.
    const bool over = !cancelled && press.clickable && ControlAbove(TopmostAt(position)) == button;
    // Disabling a control resets its count to 0 while a finger may still hold it; the lower bound
    // keeps this release from taking it to -1.
    button->_pressCount = std::max(0, button->_pressCount - 1);
    if (!button->IsActiveAndEnabled()) return;   // switched off while held
    // PressUp() may destroy the control, so the reference is tested again before the click.
    Ref<Selectable> ref(button);
    button->PressUp();
    if (over && ref) ref->Click();
}

// ---- queries ----------------------------------------------------------------------------

namespace {
// Null when no runtime is current or it has no UI system. Otherwise the layout is brought up to
// date before the caller reads any rectangle.
UiSystem* Current() {
    Runtime* rt = Runtime::CurrentOrNull();
    UiSystem* ui = rt ? rt->GetSystem<UiSystem>() : nullptr;
    if (ui) ui->EnsureLayout();
    return ui;
}
} // namespace

std::vector<Graphic*> UiSystem::RaycastAll(Vec2 screen, const Canvas* only) {
    std::vector<Graphic*> out;
    UiSystem* ui = Current();
    if (!ui) return out;
    // Canvases() lists only roots, so a nested canvas is replaced by its root, and the search then
    // covers that root's whole tree.
    const Canvas* onlyRoot = only ? CanvasOf(only->Object()) : nullptr;
    if (only && !onlyRoot) onlyRoot = only;
    std::vector<Graphic*> drawn;
    for (Canvas* c : ui->Canvases()) {
        if (onlyRoot && c != onlyRoot) continue;
        auto ray = c->ScreenRay(screen);
        if (!ray) continue;
        drawn.clear();
        HitWalk walk{*ray, c->UsesScreenPixels(), drawn};
        walk.Visit(c->Object(), GroupState{});
        // Reversed from drawing order to front to back: a panel, its button and the button's label
        // come out as label, button, panel. With canvases already frontmost first, the first entry
        // overall is the topmost hit.
        out.insert(out.end(), drawn.rbegin(), drawn.rend());
    }
    return out;
}

Graphic* UiSystem::TopmostAt(Vec2 screen, const Canvas* only) {
    auto hits = RaycastAll(screen, only);
    return hits.empty() ? nullptr : hits.front();
}

bool UiSystem::IsOverUi(Vec2 screen, const Canvas* only) { return TopmostAt(screen, only) != nullptr; }

bool UiSystem::IsPointerOverUi() {
    Runtime* rt = Runtime::CurrentOrNull();
    const Touch* first = rt ? rt->GetInput().FirstTouch() : nullptr;
    return first && IsOverUi(first->position);
}

bool UiSystem::IsPointerOverUi(const Canvas& canvas) {
    Runtime* rt = Runtime::CurrentOrNull();
    const Touch* first = rt ? rt->GetInput().FirstTouch() : nullptr;
    return first && IsOverUi(first->position, &canvas);
}

// Keeps overwriting the result on the way up, so the outermost canvas wins. Null when the object
// is under no canvas.
Canvas* UiSystem::CanvasOf(const SceneObject& object) {
    Canvas* root = nullptr;
    for (const SceneObject* o = &object; o; o = o->Parent())
        if (auto* c = o->GetComponent<Canvas>()) root = c;
    return root;
}

std::optional<std::array<Vec2, 4>> UiSystem::ScreenCornersOf(const SceneObject& object) {
    auto* rt = object.GetComponent<RectTransform>();
    Canvas* canvas = CanvasOf(object);
    if (!rt || !canvas || !object.ActiveInHierarchy() || !canvas->IsActiveAndEnabled()) return std::nullopt;
    // Called for its layout refresh alone; the corners read next depend on it.
    Current();
    std::array<Vec2, 4> out;
    const auto corners = rt->WorldCorners();
    for (std::size_t i = 0; i < corners.size(); ++i) {
        auto p = canvas->WorldToScreen(corners[i]);
        // One corner that cannot be projected voids the whole result; there are no partial
        // outlines.
        if (!p) return std::nullopt;
        out[i] = *p;
    }
    return out;
}

// The upright box around the four corners, so it grows for a turned element: a 100 x 100 square on
// screen turned by 45 degrees gives about 141 x 141.
std::optional<UiRect> UiSystem::ScreenRectOf(const SceneObject& object) {
    auto corners = ScreenCornersOf(object);
    if (!corners) return std::nullopt;
    Vec2 lo = (*corners)[0], hi = (*corners)[0];
    for (const Vec2& c : *corners) {
        lo = glm::min(lo, c);
        hi = glm::max(hi, c);
    }
    return UiRect::FromMinMax(lo, hi);
}

std::optional<Vec2> UiSystem::ScreenCenterOf(const SceneObject& object) {
    auto* rt = object.GetComponent<RectTransform>();
    Canvas* canvas = CanvasOf(object);
    if (!rt || !canvas || !object.ActiveInHierarchy() || !canvas->IsActiveAndEnabled()) return std::nullopt;
    Current();
    // The origin is the pivot, not the middle: a 100 x 40 element with its pivot at the lower left
    // has its centre at (50, 20). Projecting that point follows the element's own centre, which
    // under perspective can differ from the middle of its screen box.
    const Vec2 c = rt->Rect().Center();
    return canvas->WorldToScreen(object.TransformPoint({c.x, c.y, 0.f}));
}

// The point may lie outside the object's rectangle, since only its plane is tested; a drag can
// therefore continue beyond the viewport's edge.
std::optional<Vec2> UiSystem::ScreenToLocal(const SceneObject& object, Vec2 screen) {
    Canvas* canvas = CanvasOf(object);
    if (!canvas) return std::nullopt;
    Current();
    auto ray = canvas->ScreenRay(screen);
    if (!ray) return std::nullopt;
    return HitLocal(object, *ray, canvas->UsesScreenPixels());
}

// The inverse of ScreenToLocal() for a point on the object's plane, hence z = 0.
std::optional<Vec2> UiSystem::LocalToScreen(const SceneObject& object, Vec2 local) {
    Canvas* canvas = CanvasOf(object);
    if (!canvas) return std::nullopt;
    Current();
    return canvas->WorldToScreen(object.TransformPoint({local.x, local.y, 0.f}));
}

std::optional<Vec2> UiSystem::ScreenToCanvas(const Canvas& canvas, Vec2 screen) { return ScreenToLocal(canvas.Object(), screen); }

std::optional<Vec2> UiSystem::CanvasToScreen(const Canvas& canvas, Vec2 canvasPoint) {
    return LocalToScreen(canvas.Object(), canvasPoint);
}

} // namespace vz
