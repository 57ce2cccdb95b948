/*
 * Reads the two sides of a window size and throws if either is beyond the limits.
 */
#include "platform/render/window_size.h"

#include "platform/fault.h"
#include "platform/format.h"
#include "platform/parse.h"

namespace thicket {

Vector2 ParseWindowSize(std::string_view text) {
    glm::ivec2 size;
    if (const std::size_t cross = text.find('x'); cross != std::string_view::npos) {
        // A side that cannot be read counts as 0, which is too small to pass the check below.
        size = {ParseNumber<int>(text.substr(0, cross)).value_or(0),
                ParseNumber<int>(text.substr(cross + 1)).value_or(0)};
    }
    // Clamping changes any size outside the limits: 320x240 stays and passes, 319x240 becomes
    // 320x240 and fails.
    if (size == glm::clamp(size, kLeastWindowSize, kGreatestWindowSize)) return size;
    throw FatalError(Format("bad size \"{}\": give WIDTHxHEIGHT, from {}x{} to {}x{}", text,
                            kLeastWindowSize.x, kLeastWindowSize.y, kGreatestWindowSize.x,
                            kGreatestWindowSize.y));
}

}  // namespace thicket
