// Vectors, turns and rectangles. Space is left-handed: x right, y up, z forward. Angles are in degrees.
#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace thicket {

// The build has these start as zero (vectors) or identity (turns, matrices).
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

inline const Vector3 kZero{0, 0, 0};
inline const Vector3 kOne{1, 1, 1};
inline const Vector3 kRight{1, 0, 0};
inline const Vector3 kUp{0, 1, 0};
inline const Vector3 kForward{0, 0, 1};

float Length(Vector2 vector);
float Length(Vector3 vector);
float Distance(Vector2 from, Vector2 to);
float Distance(Vector3 from, Vector3 to);
float Dot(Vector2 a, Vector2 b);
float Dot(Vector3 a, Vector3 b);
Vector3 Cross(Vector3 a, Vector3 b);

// A vector too short to have a direction gives zero.
Vector2 Normalized(Vector2 vector);
Vector3 Normalized(Vector3 vector);

Vector2 GroundPoint(Vector3 position);                // (x, z)
Vector3 AtHeight(Vector2 groundPoint, float height);  // and back
Vector3 Flattened(Vector3 vector);                    // (x, 0, z)
float GroundDistance(Vector3 from, Vector3 to);

float Radians(float degrees);
float Clamp01(float value);
int FloorToInt(float value);  // Both stop at the ends of the 32-bit range.
int RoundToInt(float value);  // A half goes to the even neighbour.

// The share is held within 0 to 1.
template <class T>
T Lerp(const T& from, const T& to, float share) {
    return from + (to - from) * Clamp01(share);
}
float InverseLerp(float from, float to, float value);

Quaternion Euler(float x, float y, float z);  // Applies z, then x, then y.
Quaternion AngleAxis(float degrees, Vector3 axis);
Quaternion LookRotation(Vector3 forward);  // Keeps the top up; a zero direction gives no turn.

struct Rect {
    Vector2 min;
    Vector2 max;

    Vector2 Size() const { return max - min; }
    Vector2 Center() const { return (min + max) * 0.5f; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    bool Contains(Vector2 point) const;
    bool Overlaps(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

}  // namespace thicket
