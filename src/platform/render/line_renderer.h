// A band through points in the world, turned toward the camera.
#pragma once

#include <vector>

#include "platform/render/drawable.h"

namespace thicket {

class LineRenderer final : public Drawable {
public:
    void Paint(Painter& painter) const override;

    std::vector<Vector3> points;
    float width = 0.1f;
    Color color;
};

}  // namespace thicket
