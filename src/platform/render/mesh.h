// Coloured triangles. Seen from outside, a triangle's corners run clockwise.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/color.h"
#include "platform/math.h"
#include "platform/scene/ref.h"

namespace thicket {

struct MeshVertex {
    Vector3 position;
    Vector3 normal;  // Zero for a part that glows: it is drawn in its own colour, unlit.
    Color color;
};

// Filled once, then shared by its renderers; it must not change after it was first drawn.
struct Mesh : Tracked {
    void Append(const Mesh& other, const Matrix4& placement, Color tint = Color::White);

    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
};

}  // namespace thicket
