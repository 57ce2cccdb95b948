/*
 * Works out sprite rotations and points on a curve; the overloads for objects pass their positions
 * on.
 */
#include "core/functions/geometry.h"

#include <cmath>

namespace thicket::Function {

// A left-facing sprite is unturned when its target lies to the left, so the angle is that of the
// vector from target to start. A target straight above gives -90 degrees. Dividing by Radians(1)
// turns radians into degrees, and z plays no part.
Quaternion GetQuaternionAngleForLeftLookSprite(Vector3 start, Vector3 target) {
    const Vector3 backward = start - target;
    return AngleAxis(std::atan2(backward.y, backward.x) / Radians(1), kForward);
}

Quaternion GetQuaternionAngleForLeftLookSprite(const SceneObject& start, Vector3 target) {
    return GetQuaternionAngleForLeftLookSprite(start.Position(), target);
}

Quaternion GetQuaternionAngleForLeftLookSprite(Vector3 start, const SceneObject& target) {
    return GetQuaternionAngleForLeftLookSprite(start, target.Position());
}

Quaternion GetQuaternionAngleForLeftLookSprite(const SceneObject& start, const SceneObject& target) {
    return GetQuaternionAngleForLeftLookSprite(start.Position(), target.Position());
}

// At t = 0.5 and curvature 2 the weights are 0.25, 0.5 and 0.25. Other curvatures still meet p0
// and p2, but the weights between no longer add up to 1.
Vector3 GetPointOnQuadraticBezierCurve(Vector3 p0, Vector3 p1, Vector3 p2, float t, float curvature) {
    const float rest = 1 - t;
    return rest * rest * p0 + curvature * rest * t * p1 + t * t * p2;
}

}  // namespace thicket::Function
