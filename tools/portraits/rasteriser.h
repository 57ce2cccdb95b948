// Draws a mesh like a cartoon, with no graphics device: soft studio light, and ink round every form.
#pragma once

#include "platform/render/mesh.h"
#include "portraits/picture.h"

namespace thicket {

inline constexpr Color kInk = Color::Hex(0x2B2140);

// A flat view along +z.
struct Framing {
    Vector2 center;
    float pixelsPerUnit = 1;
    float outlinePixels = 0;
};

Picture Rasterise(const Mesh& mesh, const Framing& framing, int width, int height);

}  // namespace thicket
