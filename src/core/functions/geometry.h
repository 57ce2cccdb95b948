// Turns and curves.
#pragma once

#include "platform/scene/scene_object.h"

namespace thicket::Function {

// The turn about the z axis that points a sprite which faces left from the start to the target.
Quaternion GetQuaternionAngleForLeftLookSprite(Vector3 start, Vector3 target);
Quaternion GetQuaternionAngleForLeftLookSprite(const SceneObject& start, Vector3 target);
Quaternion GetQuaternionAngleForLeftLookSprite(Vector3 start, const SceneObject& target);
Quaternion GetQuaternionAngleForLeftLookSprite(const SceneObject& start, const SceneObject& target);

// A curvature of 2 gives the true curve.
Vector3 GetPointOnQuadraticBezierCurve(Vector3 p0, Vector3 p1, Vector3 p2, float t, float curvature);

}  // namespace thicket::Function
