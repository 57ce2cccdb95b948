/*
 * Keeps the corners that SetDestination planned and measures against them from the object's
 * present position whenever it is asked. The first corner is the start of the plan, so both loops
 * begin at the second.
 */
#include "platform/navigation/path_agent.h"

#include "platform/navigation/navigation_mesh.h"

namespace thicket {
namespace {

// A walker that is this near to a corner would overshoot it and turn back.
constexpr float kReachedDistance = 0.15f;

}  // namespace

void PathAgent::SetDestination(Vector3 destination) {
    const NavigationMesh* mesh = NavigationMesh::Current();
    _corners =
        mesh != nullptr ? mesh->FindPath(Position(), destination) : std::vector{Position(), destination};
}

Vector3 PathAgent::SteeringTarget() const {
    for (std::size_t next = 1; next < _corners.size(); ++next) {
        if (GroundDistance(Position(), _corners[next]) > kReachedDistance) return _corners[next];
    }
    // With every corner within reach the last stays the target; without a plan the object is its
    // own target.
    return _corners.empty() ? Position() : _corners.back();
}

float PathAgent::RemainingLength() const {
    float length = 0;
    for (std::size_t next = 1; next < _corners.size(); ++next) {
        length += GroundDistance(next == 1 ? Position() : _corners[next - 1], _corners[next]);
    }
    return length;
}

}  // namespace thicket
