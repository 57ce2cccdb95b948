// A label in Hangul or Latin letters.
#pragma once

#include <string>

#include "platform/ui/graphic.h"
#include "platform/ui/text_layout.h"

namespace thicket {

class Text : public Graphic {
public:
    // Worked out only when asked for or drawn, and kept until something changes.
    const TextLayout& Layout() const;

    void Paint(const Brush& brush) const override;

    std::string text;  // UTF-8.
    float fontSize = 24;
    Vector2 alignment{0.5f, 0.5f};  // (0, 0) is bottom left, (1, 1) top right.
    bool wraps = false;
    bool shrinksToFit = true;
    bool isRich = true;  // Reads <color=#RRGGBBAA> and </color>.
    float weight = 0;    // Thickens the letters by this much; the outline is measured from the plain letters.
    float outlineWidth = 0;
    float shadowDepth = 0;  // The outline is drawn once more, this far down.
    Color outlineColor = Color::Black;
    bool showsCaret = false;

private:
    mutable TextRequest _request;
    mutable TextLayout _layout;
};

}  // namespace thicket
