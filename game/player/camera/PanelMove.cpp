/*
 * Adjusts the panel once, on creation: 1080 by 2160 has a ratio of exactly 2 and qualifies, 1080
 * by 1920 does not.
 */
#include "game/player/camera/PanelMove.h"

#include "engine/input/Input.h"
#include "engine/scene/Runtime.h"
#include "game/ingame_ui/RectEdges.h"

void PanelMove::OnCreated() {
    _rect = GetComponent<vz::RectTransform>();
    vz::RectTransform* rect = _rect.Get();
    const vz::Vec2 screen = GetRuntime().GetInput().ScreenSize();
    if (rect && screen.x > 0.f && screen.y / screen.x >= 2.f) RectEdges::LowerTopEdge(*rect, TopOffset);
}
