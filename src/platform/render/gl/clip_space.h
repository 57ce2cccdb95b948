// Tests against the view, made where it is the cube from -w to w.
#pragma once

#include <glm/vec4.hpp>

namespace thicket {

// One bit for each of the view's six sides that the point lies beyond. A shape whose corners all share a bit
// is out of sight.
inline unsigned SidesPassed(const glm::vec4& point) {
    unsigned sides = 0;
    for (int axis = 0; axis < 3; ++axis) {
        sides = (sides << 2U) | (point[axis] < -point.w ? 1U : 0U) | (point[axis] > point.w ? 2U : 0U);
    }
    return sides;
}

}  // namespace thicket
