/*
 * Wraps glm in the engine's conventions and settles the edge cases: vectors without length, empty
 * ranges and numbers too large for an int.
 */
#include "platform/math.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace thicket {
namespace {

constexpr float kShortestDirection = 1e-5f;

template <class Vector>
Vector UnitOrZero(Vector vector) {
    const float length = glm::length(vector);
    // Dividing by a length near zero would give huge or undefined parts.
    return length > kShortestDirection ? vector / length : Vector(0);
}

int Saturated(double whole) {
    using Limits = std::numeric_limits<int>;
    // Clamping cannot bring NaN into range, and converting it to int is undefined.
    if (std::isnan(whole)) return 0;
    // A double holds both limits exactly, which a float cannot: 3e9 becomes 2147483647.
    return static_cast<int>(std::clamp<double>(whole, Limits::min(), Limits::max()));
}

}  // namespace

float Length(Vector2 vector) {
    return glm::length(vector);
}

float Length(Vector3 vector) {
    return glm::length(vector);
}

float Distance(Vector2 from, Vector2 to) {
    return glm::distance(from, to);
}

float Distance(Vector3 from, Vector3 to) {
    return glm::distance(from, to);
}

float Dot(Vector2 a, Vector2 b) {
    return glm::dot(a, b);
}

float Dot(Vector3 a, Vector3 b) {
    return glm::dot(a, b);
}

Vector3 Cross(Vector3 a, Vector3 b) {
    return glm::cross(a, b);
}

Vector2 Normalized(Vector2 vector) {
    return UnitOrZero(vector);
}

Vector3 Normalized(Vector3 vector) {
    return UnitOrZero(vector);
}

Vector2 GroundPoint(Vector3 position) {
    return {position.x, position.z};
}

Vector3 AtHeight(Vector2 groundPoint, float height) {
    return {groundPoint.x, height, groundPoint.y};
}

Vector3 Flattened(Vector3 vector) {
    return {vector.x, 0, vector.z};
}

float GroundDistance(Vector3 from, Vector3 to) {
    return Distance(GroundPoint(from), GroundPoint(to));
}

float Radians(float degrees) {
    return glm::radians(degrees);
}

float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

int FloorToInt(float value) {
    return Saturated(std::floor(value));
}

int RoundToInt(float value) {
    return Saturated(std::nearbyint(value));
}

float InverseLerp(float from, float to, float value) {
    // An empty range gives 0 instead of dividing by zero. From 4 to 20, the value 12 gives 0.5; a
    // range that runs downwards works too.
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

Quaternion Euler(float x, float y, float z) {
    return AngleAxis(y, kUp) * AngleAxis(x, kRight) * AngleAxis(z, kForward);
}

Quaternion AngleAxis(float degrees, Vector3 axis) {
    const Vector3 unit = Normalized(axis);
    // An axis without direction gives no turn.
    return unit == kZero ? Quaternion() : glm::angleAxis(Radians(degrees), unit);
}

Quaternion LookRotation(Vector3 forward) {
    if (Normalized(forward) == kZero) return {};
    const float yaw = std::atan2(forward.x, forward.z);
    // Negative because a positive turn about kRight tips forward downwards: (0, 1, 1) gives -45
    // degrees. Straight up, the ground length is 0 and atan2 still gives -90.
    const float pitch = -std::atan2(forward.y, Length(GroundPoint(forward)));
    // The right factor applies first: tilt, then turn about the vertical, which adds no roll.
    return glm::angleAxis(yaw, kUp) * glm::angleAxis(pitch, kRight);
}

bool Rect::Contains(Vector2 point) const {
    // Edges belong to the rectangle.
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
}

bool Rect::Overlaps(const Rect& other) const {
    // Strict, so rectangles that only share an edge do not overlap: 0 to 1 and 1 to 2 fail on 1 <
    // 1.
    return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
}

}  // namespace thicket
