// How far a fighter's cards go toward its next level, as the screens show it.
#pragma once

#include <string>
#include <string_view>

namespace thicket {

struct CardProgress {
    static CardProgress Of(std::string_view charId);  // The fighter must be owned.

    std::string text;
    float fill = 0;
};

}  // namespace thicket
