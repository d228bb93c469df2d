#pragma once
// Moving one edge of an interface element and leaving the others where they are, as the
// designers' "top" inset of a stretched box: the top edge sits `inset` units below the
// parent's top anchor line.
#include "engine/ui/RectTransform.h"

class RectEdges {
public:
    static float TopInset(const vz::RectTransform& rect) {
        const vz::Vec2 size = rect.SizeDelta();
        return -(rect.AnchoredPosition().y + size.y * (1.f - rect.Pivot().y));
    }
    static void SetTopInset(vz::RectTransform& rect, float inset) {
        const vz::Vec2 size = rect.SizeDelta();
        const vz::Vec2 pivot = rect.Pivot();
        vz::Vec2 position = rect.AnchoredPosition();
        const float bottom = position.y - size.y * pivot.y;
        const float top = -inset;
        const vz::Vec2 newSize{size.x, top - bottom};
        position.y = bottom + newSize.y * pivot.y;
        rect.SetSizeDelta(newSize);
        rect.SetAnchoredPosition(position);
    }
    // Lowers the top edge by `amount` (the bottom edge stays).
    static void LowerTopEdge(vz::RectTransform& rect, float amount) { SetTopInset(rect, TopInset(rect) + amount); }
};
