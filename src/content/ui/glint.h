// A streak of light that sweeps across a picture now and then, and shows only on the picture's shape.
#pragma once

namespace thicket {

class Image;

// The picture must fill its rectangle. The light lies over every canvas, so nothing may cover the picture.
void AddGlint(const Image& picture);

}  // namespace thicket
