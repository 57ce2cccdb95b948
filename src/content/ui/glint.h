// A streak of light that sweeps across a picture now and then, and shows only within a given shape.
#pragma once

#include <string_view>

namespace thicket {

class Image;

// The shape is a sprite, stretched over the picture's rectangle. The light lies over every canvas, so nothing
// may cover the picture.
void AddGlint(const Image& picture, std::string_view shape);

}  // namespace thicket
