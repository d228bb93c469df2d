/*
 * Lines up child rectangles inside the group's padded rectangle. Arrange first measures the
 * children, then places them one after another through RectTransform::PlacedBy, which also updates
 * their anchored positions. The setters only store a value and bump the layout version; children
 * move when Arrange next runs.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/ui/RectTransform.h"

#include <vector>

namespace vz {

void LayoutGroup::SetPadding(const UiPadding& padding) {
    _padding = padding;
    RectTransform::LayoutChanged();
}

void LayoutGroup::SetSpacing(float spacing) {
    _spacing = spacing;
    RectTransform::LayoutChanged();
}

void LayoutGroup::SetChildAlignment(Alignment alignment) {
    _childAlignment = alignment;
    RectTransform::LayoutChanged();
}

void LayoutGroup::Arrange() {
    auto* own = GetComponent<RectTransform>();
    if (!own) return;
    const UiRect r = own->Rect();
    const float left = r.x + _padding.left, right = r.x + r.width - _padding.right;
    const float bottom = r.y + _padding.bottom, top = r.y + r.height - _padding.top;
    const float innerW = right - left, innerH = top - bottom;
    const float fx = AlignmentX(_childAlignment), fy = AlignmentY(_childAlignment);

    struct Item {
        RectTransform* rt;
        UiRect rect;
    };
    std::vector<Item> items;
    float total = 0.f;
    for (SceneObject* c : Object().Children()) {
        if (!c->ActiveSelf() || c->IsDestroyPending()) continue;
        auto* rt = c->GetComponent<RectTransform>();
        if (!rt) continue;
        Item item{rt, rt->Rect()};
        total += _horizontal ? item.rect.width : item.rect.height;
        items.push_back(item);
    }
    if (items.empty()) return;
    // Gaps lie only between children: three of width 100 with spacing 10 total 320. The empty
    // check above also keeps the unsigned size() - 1 from wrapping.
    total += _spacing * static_cast<float>(items.size() - 1);

    // The child's rectangle is placed by its lower-left corner; its origin is its pivot.
    auto place = [](const Item& item, Vec2 lowerLeft) { item.rt->PlacedBy(lowerLeft - item.rect.Min()); };
    if (_horizontal) {
        // The free space is shared out by fx: an inner width of 400 and a total of 320 at 0.5
        // start the row 40 in. A row that is too long has negative free space and spills over by
        // the same share.
        float x = left + (innerW - total) * fx;
        for (const Item& item : items) {
            float y = bottom + (innerH - item.rect.height) * fy;
            place(item, {x, y});
            x += item.rect.width + _spacing;
        }
    } else {
        float y = top - (innerH - total) * (1.f - fy);
        for (const Item& item : items) {
            float x = left + (innerW - item.rect.width) * fx;
            // y holds the child's top edge, so its height comes off first to reach the lower-left
            // corner.
            y -= item.rect.height;
            place(item, {x, y});
            y -= _spacing;
        }
    }
}

} // namespace vz
