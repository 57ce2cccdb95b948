// A label in Hangul or Latin letters.
#pragma once

#include <string>

#include "platform/ui/graphic.h"

namespace thicket {

class Text : public Graphic {
public:
    std::string text;  // UTF-8.
    float fontSize = 24;
    Vector2 alignment{0.5f, 0.5f};  // (0, 0) is bottom left, (1, 1) top right.
    bool wraps = false;
    bool shrinksToFit = true;
    bool isRich = true;  // Reads <color=#RRGGBBAA> and </color>.
    float outlineWidth = 0;
    Color outlineColor = Color::Black;
};

}  // namespace thicket
