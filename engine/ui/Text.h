/*
 * Holds plain values for a text element; the setters store them and do not ask for a new layout.
 */
#pragma once
// A text field: its string, colour, font size (in canvas units) and alignment.
#include "engine/ui/Graphic.h"
#include "engine/ui/UiRect.h"

#include <string>

namespace vz {

class Text final : public Graphic {
    VZ_TYPE(Text, Graphic)
public:
    static void Describe(Schema<Text>& s) {
        s.Field("text", &Text::_text).Field("fontSize", &Text::_fontSize).Field("alignment", &Text::_alignment);
    }

    const std::string& GetText() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    int FontSize() const { return _fontSize; }
    // Zero and negative sizes become 1, so SetFontSize(-5) stores 1. Describe binds the field
    // itself, not this setter.
    void SetFontSize(int size) { _fontSize = size > 0 ? size : 1; }
    Alignment GetAlignment() const { return _alignment; }
    void SetAlignment(Alignment alignment) { _alignment = alignment; }

private:
    std::string _text;
    int _fontSize = 36;
    Alignment _alignment = Alignment::UpperLeft;
};

} // namespace vz
