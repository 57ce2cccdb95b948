// The shapes that drawables are made of.
#pragma once

#include <span>

#include "platform/render/drawable.h"

namespace thicket {

// A whole texture, reaching from the centre by `right` and `up` to either side.
Quad CenteredQuad(Vector3 center, Vector3 right, Vector3 up, Color color);

// A whole texture on a rectangle in the x-y plane of the placement.
Quad PlacedQuad(const Matrix4& placement, const Rect& rect, Color color);

struct BandPoint {
    Vector3 position;
    float width = 0;
    Color color;
};

// An unbroken band through the points, turned toward the painter's camera.
void PaintBand(Painter& painter, std::span<const BandPoint> points);

}  // namespace thicket
