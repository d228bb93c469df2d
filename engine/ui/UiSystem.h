#pragma once
// The UI's part of every frame (rank 200, right after the input snapshot): lays out every
// canvas, then handles the pointer and every touch against the UI.
//
// Hit testing. An element takes input when it is a graphic that is active, enabled and a
// raycast target, lies under the point inside its rectangle (and inside every RectMask
// above it), and every canvas group above it takes input. The topmost one wins: canvases
// from the top (overlay canvases over camera-drawn ones; then the higher camera depth; then
// the higher sort order; then the later created), and within a canvas the element drawn
// last (later siblings, and children, draw over what comes before them).
//
// Pointer rules. Each touch is followed on its own. When a touch begins, the nearest
// control (a button or a drop-down) at or above the topmost element under it is pressed (if
// interactable): its press-down callbacks run. When the touch ends, press-up runs, and if it
// ends over the same control, which is still interactable, and no scroll view was dragged
// meanwhile, the control is clicked (a drop-down opens or closes its list). A touch that
// moves more than 10 pixels drags the nearest scroll view
// above where it began. Nothing is consumed: game code sees every touch the UI sees, in
// the same frame. The UI counts real time only, so it works while the time scale is 0.
//
// The queries below act on the running game (Runtime::Current()) and lay out first when
// anything changed since the last layout.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/RuntimeSystem.h"
#include "engine/ui/UiRect.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace vz {

class Button;
class Selectable;
class Canvas;
class Graphic;
class Runtime;
class SceneObject;
class ScrollRect;

class UiSystem final : public RuntimeSystem {
public:
    explicit UiSystem(Runtime& runtime);
    const char* SystemName() const override { return "ui"; }
    void OnFrameBegin() override;
    void OnSceneBuilt() override;

    // ---- is the pointer over the UI (the primary pointer: the first touch; false with no
    // touch on the screen)
    static bool IsPointerOverUi();
    static bool IsPointerOverUi(const Canvas& canvas);
    static bool IsOverUi(Vec2 screen, const Canvas* only = nullptr);
    // Elements that take input under a screen point, topmost first.
    static std::vector<Graphic*> RaycastAll(Vec2 screen, const Canvas* only = nullptr);
    static Graphic* TopmostAt(Vec2 screen, const Canvas* only = nullptr);

    // ---- screen ↔ UI
    // The root canvas an object belongs to (null when it is not on a canvas).
    static Canvas* CanvasOf(const SceneObject& object);
    // Screen corners of an element (lower-left, upper-left, upper-right, lower-right);
    // null when it has no RectTransform, is not on an active canvas, or its camera cannot see it.
    static std::optional<std::array<Vec2, 4>> ScreenCornersOf(const SceneObject& object);
    static std::optional<UiRect> ScreenRectOf(const SceneObject& object);   // bounds of the corners
    static std::optional<Vec2> ScreenCenterOf(const SceneObject& object);
    // A screen point on an object's plane, in the object's local units (null: the point's
    // ray misses the plane or no camera sees the canvas).
    static std::optional<Vec2> ScreenToLocal(const SceneObject& object, Vec2 screen);
    static std::optional<Vec2> LocalToScreen(const SceneObject& object, Vec2 local);
    // Canvas units: the canvas's local units, origin at its centre.
    static std::optional<Vec2> ScreenToCanvas(const Canvas& canvas, Vec2 screen);
    static std::optional<Vec2> CanvasToScreen(const Canvas& canvas, Vec2 canvasPoint);

    // ---- layout
    // Poses the canvases and places every element now (inactive ones too when asked).
    void Layout(bool includeInactive = false);
    // Lays out when the screen size or any layout setting changed since the last layout.
    void EnsureLayout();
    // Active root canvases, topmost first.
    std::vector<Canvas*> Canvases() const;

    // ---- canvases register themselves while enabled
    void Register(Canvas& canvas);
    void Unregister(Canvas& canvas);

private:
    struct Press {
        int touch = 0;
        Ref<Selectable> button;      // the control pressed when the touch began (may be empty)
        bool clickable = false;
        Ref<ScrollRect> scroll;      // the scroll view it may drag
        bool dragging = false;
        Vec2 start{0.f};
    };
    void HandleTouches();
    void Began(int touch, Vec2 position);
    void Moved(Press& press, Vec2 position);
    void Ended(Press& press, Vec2 position, bool cancelled);
    static void LayoutTree(SceneObject& object, bool includeInactive);

    Runtime& _runtime;
    std::vector<Ref<Canvas>> _canvases;
    std::vector<Press> _presses;
    long long _layoutFrame = -1;
    std::uint64_t _layoutVersion = 0;
    std::uint64_t _hierarchyVersion = 0;
    Vec2 _layoutScreen{0.f};
};

} // namespace vz
