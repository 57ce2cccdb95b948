// The shapes that models and maps are built from. Each is white, is centred on the origin, fills a cube of
// side 1 unless it is given measures, and stands along y. Size, place and tint one with Mesh::Append.
#pragma once

#include <memory>
#include <vector>

#include "platform/render/mesh.h"

namespace thicket {

// Scales, then turns, then moves.
Matrix4 Placement(Vector3 position, Vector3 size = kOne, Quaternion turn = {});

namespace Primitives {

using Shape = std::shared_ptr<Mesh>;

Shape Box(float taper = 1);  // The taper is the top's width as a share of the bottom's.
Shape BevelledBox(Vector3 size, float bevel);
Shape Wedge();                                     // A ramp that rises towards +z.
Shape Prism(const std::vector<Vector2>& outline);  // Any simple polygon of (x, y), 1 thick along z.

// Round shapes have `sides` round their axis and `rows` along it.
Shape Ball(int sides, int rows);
Shape Dome(int sides, int rows);  // Open below.
Shape Drop(int sides, int rows);  // Round below and pointed above.
Shape Cylinder(int sides, float taper = 1, int rows = 1);
Shape Capsule(int sides, int capRows, float height);  // 1 wide.
Shape Torus(int sides, int rows, float thickness);    // 1 wide, and as high as its tube is thick.
Shape Disc(int sides);                                // Faces up.

// Spins an outline of (radius, y), given from the bottom up. A point that is given twice makes a sharp edge.
Shape Lathe(const std::vector<Vector2>& outline, int sides);

Shape Faceted(const Mesh& mesh);  // Each triangle is lit as the plane that it is.
Shape Glowing(const Mesh& mesh);

}  // namespace Primitives
}  // namespace thicket
