/*
 * Draws before it reads, then takes three of the middle pixel's four bytes, leaving out the last.
 */
#include "support/offscreen.h"

namespace thicket {

std::vector<int> Offscreen::MiddlePixel() {
    renderer.Draw();
    const Pixels pixels = renderer.ReadPixels();
    const std::size_t middle = (pixels.height / 2 * pixels.width + pixels.width / 2) * std::size_t{4};
    return {pixels.bytes.at(middle), pixels.bytes.at(middle + 1), pixels.bytes.at(middle + 2)};
}

}  // namespace thicket
