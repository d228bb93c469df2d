#pragma once
// Layout groups place their object's active children (those with a RectTransform) in a
// row or a column, in sibling order, each child keeping its own size: `padding` inside the
// group's rectangle, `spacing` between children, and `childAlignment` for where the row
// sits in the free space (and where each child sits across the row). A row runs left to
// right, a column top to bottom. They arrange at the start of every frame.
#include "engine/core/Schema.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/UiRect.h"

namespace vz {

class LayoutGroup : public Behaviour {
    VZ_TYPE(LayoutGroup, Behaviour)
public:
    static void Describe(Schema<LayoutGroup>& s) {
        s.Field("padding", &LayoutGroup::_padding)
            .Field("spacing", &LayoutGroup::_spacing)
            .Field("childAlignment", &LayoutGroup::_childAlignment);
    }

    const UiPadding& Padding() const { return _padding; }
    void SetPadding(const UiPadding& padding);
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing);
    Alignment ChildAlignment() const { return _childAlignment; }
    void SetChildAlignment(Alignment alignment);

    // Places the children now.
    void Arrange();

protected:
    explicit LayoutGroup(bool horizontal) : _horizontal(horizontal) {}

private:
    bool _horizontal;
    UiPadding _padding;
    float _spacing = 0.f;
    Alignment _childAlignment = Alignment::UpperLeft;
};

class HorizontalLayoutGroup final : public LayoutGroup {
    VZ_TYPE(HorizontalLayoutGroup, LayoutGroup)
public:
    HorizontalLayoutGroup() : LayoutGroup(true) {}
};

class VerticalLayoutGroup final : public LayoutGroup {
    VZ_TYPE(VerticalLayoutGroup, LayoutGroup)
public:
    VerticalLayoutGroup() : LayoutGroup(false) {}
};

} // namespace vz
