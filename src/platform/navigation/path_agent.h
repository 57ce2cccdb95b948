// Plans the way of its object over the scene's navigation mesh. It only plans: the walking is the game's.
#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace thicket {

class PathAgent final : public Component {
public:
    // Plans at once, from where the object stands. Without a mesh the way is a straight line.
    void SetDestination(Vector3 destination);

    // The first is where the object stood.
    const std::vector<Vector3>& Corners() const { return _corners; }
    Vector3 SteeringTarget() const;  // The next corner worth turning to.
    float RemainingLength() const;

    // Kept for the game to read back; they do not change the plan.
    float topSpeed = 0;
    float acceleration = 0;
    float turningSpeed = 0;

private:
    std::vector<Vector3> _corners;
};

}  // namespace thicket
