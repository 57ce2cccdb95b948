// Where the letters of a text go within a rectangle.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/color.h"
#include "platform/math.h"

namespace thicket {

struct TextRequest {
    bool operator==(const TextRequest&) const = default;

    std::string text;
    Rect area;  // A side of length zero sets no limit.
    float fontSize = 0;
    Vector2 alignment;
    bool wraps = false;
    bool shrinksToFit = false;
    bool isRich = false;
};

struct TextLayout {
    struct Letter {
        char32_t code = 0;
        std::optional<Color> color;  // From a tag.
        Vector2 pen;                 // On the baseline.
    };

    static TextLayout Of(const TextRequest& request);

    std::vector<Letter> letters;
    float fontSize = 0;  // After shrinking.
    int lineCount = 0;
    Vector2 size;
    Vector2 end;  // The pen after the last letter.
};

}  // namespace thicket
