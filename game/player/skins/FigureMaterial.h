#pragma once
// A material of the heroine's figure: the colour each of its material slots ("Tunic",
// "Hair", "Boots" …) takes. The figure is built of many simple shapes; each shape that a
// skin recolours names its slot (`MaterialSlot`), and the dressed character
// (`SkinnedFigure`) paints every such shape with the colour its material gives the slot.
// A slot the material does not name keeps the colour it has.
#include "engine/content/Asset.h"
#include "engine/core/Color.h"
#include "engine/core/Schema.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct FigureColor {
    static constexpr std::string_view TypeName = "FigureColor";
    std::string slot;
    vz::Color color;
    static void Describe(vz::Schema<FigureColor>& s) { s.Field("slot", &FigureColor::slot).Field("color", &FigureColor::color); }
};

class FigureMaterial final : public vz::Asset {
    VZ_TYPE(FigureMaterial, vz::Asset)
public:
    static void Describe(vz::Schema<FigureMaterial>& s) { s.Field("colors", &FigureMaterial::_colors); }

    // The colour of `slot`, or nothing when the material leaves the slot alone.
    std::optional<vz::Color> ColorFor(std::string_view slot) const {
        for (const FigureColor& c : _colors)
            if (c.slot == slot) return c.color;
        return std::nullopt;
    }
    const std::vector<FigureColor>& Colors() const { return _colors; }

private:
    std::vector<FigureColor> _colors;
};
