// The sizes that a window can have, and how one is written on the command line.
#pragma once

#include <string_view>

#include "platform/math.h"

namespace thicket {

inline const glm::ivec2 kLeastWindowSize{320, 240};
inline const glm::ivec2 kGreatestWindowSize{7680, 4320};

// Reads "1280x720". Anything else, or a size beyond the limits, is a FatalError.
Vector2 ParseWindowSize(std::string_view text);

}  // namespace thicket
