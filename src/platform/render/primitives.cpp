/*
 * Builds the meshes of basic shapes in two ways. Flat-sided shapes go through AddFace, which gives
 * each triangle its own vertices and one normal. Round shapes describe an outline of (radius, y)
 * points that Lathe spins round the y axis, with smooth normals from OutlineNormal. Outlines must
 * run so that their outer side lies to the right of the way, or the normals and the winding turn
 * inwards. Faceted and Glowing return changed copies of a mesh.
 */
#include "platform/render/primitives.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace thicket {

Matrix4 Placement(Vector3 position, Vector3 size, Quaternion turn) {
    Matrix4 placement = glm::mat4_cast(turn);
    // Scaling the columns of the rotation applies the size along the shape's own axes, before the
    // turn.
    for (int axis = 0; axis < 3; ++axis) placement[axis] *= size[axis];
    placement[3] = glm::vec4(position, 1);
    return placement;
}

namespace Primitives {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kTiny = 1e-5f;

// Normalizing the edges first makes the cross product's length depend on the angle at `a` and not
// on the triangle's size. Callers take kZero to mean a triangle without area.
Vector3 FaceNormal(Vector3 a, Vector3 b, Vector3 c) {
    return Normalized(Cross(Normalized(b - a), Normalized(c - a)));
}

// A flat convex face, wound so that it looks along `outward`.
void AddFace(Mesh& mesh, const std::vector<Vector3>& corners, Vector3 outward) {
    // A fan from the first corner: four corners give the triangles 0-1-2 and 0-2-3.
    for (std::size_t next = 2; next < corners.size(); ++next) {
        Vector3 triangle[] = {corners[0], corners[next - 1], corners[next]};
        Vector3 normal = FaceNormal(triangle[0], triangle[1], triangle[2]);
        // BevelledBox relies on this: with a bevel of 0 its edge and corner faces collapse and are
        // dropped here.
        if (normal == kZero) continue;
        if (Dot(normal, outward) < 0) {
            std::swap(triangle[1], triangle[2]);
            normal = -normal;
        }
        for (const Vector3& corner : triangle) {
            mesh.indices.push_back(static_cast<std::uint32_t>(mesh.vertices.size()));
            mesh.vertices.push_back({corner, normal, Color::White});
        }
    }
}

// The vector whose components, counted from `axis` on, are these.
Vector3 FromAxis(int axis, float first, float second, float third) {
    // The axes go round in a cycle: from axis 1, the values 1, 2, 3 land in y, z, x, giving (3, 1,
    // 2).
    Vector3 vector;
    vector[axis] = first;
    vector[(axis + 1) % 3] = second;
    vector[(axis + 2) % 3] = third;
    return vector;
}

// Positive when the way from a over b to c bends left.
float Bend(Vector2 a, Vector2 b, Vector2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Cuts a counter-clockwise polygon into triangles by clipping one ear after the other.
std::vector<Vector2> Triangulate(std::vector<Vector2> outline) {
    std::vector<Vector2> corners;
    for (std::size_t tip = 0; tip < outline.size() && outline.size() >= 3;) {
        const Vector2 a = outline[(tip + outline.size() - 1) % outline.size()];
        const Vector2 b = outline[tip];
        const Vector2 c = outline[(tip + 1) % outline.size()];
        const auto isInside = [&](Vector2 point) {
            // The strict tests keep a, b and c from counting as inside their own triangle. A point
            // on the cut from c to a does count, since the cut would run through it.
            return Bend(a, b, point) > 0 && Bend(b, c, point) > 0 && Bend(c, a, point) >= 0;
        };
        // A tip that bends right is no ear. A straight one passes and gives a triangle without
        // area, which AddFace drops.
        if (Bend(a, b, c) < 0 || std::ranges::any_of(outline, isInside)) {
            ++tip;
            continue;
        }
        corners.insert(corners.end(), {a, b, c});
        outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(tip));
        // Removing a point changes its neighbours' angles, so the search starts again. It ends
        // when two points are left or no tip can be cut.
        tip = 0;
    }
    return corners;
}

std::vector<Vector2> Sampled(int rows, const std::function<Vector2(float)>& pointAt) {
    std::vector<Vector2> outline;
    for (int row = 0; row <= rows; ++row) {
        outline.push_back(pointAt(static_cast<float>(row) / static_cast<float>(rows)));
    }
    return outline;
}

// On a circle of diameter 1, from its bottom at 0 to its top at 1.
Vector2 OnMeridian(float share) {
    return Vector2(std::sin(share * kPi), -std::cos(share * kPi)) * 0.5f;
}

Vector2 OutlineNormal(const std::vector<Vector2>& outline, std::size_t at) {
    const bool isClosed = Distance(outline.front(), outline.back()) < kTiny;
    const std::size_t last = outline.size() - 1;
    // A closed outline repeats its first point at the end, so the search for a neighbour skips
    // that copy. This gives both ends the same normal and hides the seam.
    const Vector2 before = outline[at > 0 ? at - 1 : (isClosed ? last - 1 : at)];
    const Vector2 after = outline[at < last ? at + 1 : (isClosed ? 1 : at)];
    const Vector2 along = Normalized(Normalized(outline[at] - before) + Normalized(after - outline[at]));
    // Where the outline meets the axis nearly flat, as on a ball, the normal is straight up or
    // down, so the pole is lit as one point. The tip of a cylinder with taper 0 is steeper and
    // keeps its slanted normals.
    const bool isBluntPole = outline[at].x < kTiny && std::abs(along.x) > std::abs(along.y) - kTiny;
    return isBluntPole ? Vector2(0, along.x > 0 ? -1 : 1) : Vector2(along.y, -along.x);
}

}  // namespace

Shape Box(float taper) {
    auto box = BevelledBox(kOne, 0);
    for (MeshVertex& vertex : box->vertices) {
        if (vertex.position.y > 0) vertex.position *= Vector3(taper, 1, taper);
    }
    // The taper slants the sides, so the normals must be worked out again. At taper 0 this also
    // drops the collapsed top.
    return Faceted(*box);
}

Shape BevelledBox(Vector3 size, float bevel) {
    auto mesh = std::make_shared<Mesh>();
    // Each of the box's corners is cut into three, one on the face across each axis.
    const auto cut = [&](Vector3 signs, int axis) {
        // The corner keeps its full reach along `axis` and moves in by the bevel along the other
        // two: for size 1 and bevel 0.1, axis 0 gives (0.5, 0.4, 0.4). The remainder is needed
        // because axis + 1 can be 3.
        return signs * (size * 0.5f - FromAxis(axis % 3, 0, bevel, bevel));
    };
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.0f, 1.0f}) {
            const auto corner = [&](float second, float third) {
                return FromAxis(axis, side, second, third);
            };
            AddFace(*mesh,
                    {cut(corner(-1, -1), axis), cut(corner(1, -1), axis), cut(corner(1, 1), axis),
                     cut(corner(-1, 1), axis)},
                    corner(0, 0));
            for (const float edge : {-1.0f, 1.0f}) {
                const Vector3 from = corner(edge, -1);
                const Vector3 to = corner(edge, 1);
                AddFace(*mesh, {cut(from, axis), cut(to, axis), cut(to, axis + 1), cut(from, axis + 1)},
                        corner(edge, 0));
                // The x faces alone already touch all eight corners, so other axes would add the
                // corner triangles again.
                if (axis > 0) continue;
                for (const Vector3& end : {from, to}) {
                    AddFace(*mesh, {cut(end, 0), cut(end, 1), cut(end, 2)}, end);
                }
            }
        }
    }
    return mesh;
}

Shape Wedge() {
    auto mesh = std::make_shared<Mesh>();
    mesh->Append(*Prism({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}}),
                 Placement(kZero, kOne, Euler(0, -90, 0)));
    return mesh;
}

Shape Prism(const std::vector<Vector2>& outline) {
    std::vector<Vector2> rim = outline;
    float area = 0;
    for (std::size_t at = 2; at < rim.size(); ++at) area += Bend(rim[0], rim[at - 1], rim[at]);
    // A negative sum means a clockwise outline. Triangulate and the outward directions of the
    // sides below both need it counter-clockwise.
    if (area < 0) std::ranges::reverse(rim);

    auto mesh = std::make_shared<Mesh>();
    const std::vector<Vector2> corners = Triangulate(rim);
    for (std::size_t at = 0; at < corners.size(); at += 3) {
        for (const float z : {-0.5f, 0.5f}) {
            AddFace(*mesh, {{corners[at], z}, {corners[at + 1], z}, {corners[at + 2], z}}, {0, 0, z});
        }
    }
    for (std::size_t at = 0; at < rim.size(); ++at) {
        const Vector2 from = rim[at];
        const Vector2 to = rim[(at + 1) % rim.size()];
        AddFace(*mesh, {{from, -0.5f}, {to, -0.5f}, {to, 0.5f}, {from, 0.5f}},
                {to.y - from.y, from.x - to.x, 0});
    }
    return mesh;
}

Shape Ball(int sides, int rows) {
    return Lathe(Sampled(rows, OnMeridian), sides);
}

Shape Dome(int sides, int rows) {
    const auto pointAt = [](float share) {
        // The upper half of the circle has y from 0 to 0.5, stretched here to run from -0.5 to
        // 0.5.
        const Vector2 point = OnMeridian(0.5f + share / 2);
        return Vector2(point.x, point.y * 2 - 0.5f);
    };
    return Lathe(Sampled(rows, pointAt), sides);
}

Shape Drop(int sides, int rows) {
    // The product sin(pi * share) * cos(pi * share / 2) peaks at about 0.77, so dividing by it
    // brings the widest radius back to 0.5.
    constexpr float kWidestRadius = 0.77f;
    const auto pointAt = [](float share) {
        const float slimming = std::cos(share * kPi / 2);
        return OnMeridian(share) * Vector2(slimming / kWidestRadius, 1);
    };
    return Lathe(Sampled(rows, pointAt), sides);
}

Shape Cylinder(int sides, float taper, int rows) {
    const Vector2 bottom(0.5f, -0.5f);
    const Vector2 top(0.5f * taper, 0.5f);
    std::vector<Vector2> outline = Sampled(rows, [&](float share) { return Lerp(bottom, top, share); });
    // Sampled already starts at `bottom`, so this makes the point double and the rim sharp. The
    // point on the axis closes the cap. At taper 0 the top is on the axis already and needs no
    // cap.
    outline.insert(outline.begin(), {{0, bottom.y}, bottom});
    if (taper > 0) outline.insert(outline.end(), {top, {0, top.y}});
    return Lathe(outline, sides);
}

Shape Capsule(int sides, int capRows, float height) {
    // Each cap moves by half the height beyond 1: a height of 2 moves them by 0.5. Heights below 1
    // give a plain ball.
    const Vector2 shift(0, std::max(height - 1, 0.0f) / 2);
    auto outline = Sampled(capRows, [&](float share) { return OnMeridian(share / 2) - shift; });
    const auto top = Sampled(capRows, [&](float share) { return OnMeridian(0.5f + share / 2) + shift; });
    outline.insert(outline.end(), top.begin(), top.end());
    return Lathe(outline, sides);
}

Shape Torus(int sides, int rows, float thickness) {
    // The tube's middle lies so that its outer side reaches 0.5: thickness 0.2 gives 0.4 plus a
    // tube radius of 0.1.
    const Vector2 middle((1 - thickness) / 2, 0);
    const auto pointAt = [&](float share) { return middle + OnMeridian(0.5f + share * 2) * thickness; };
    return Lathe(Sampled(rows, pointAt), sides);
}

Shape Disc(int sides) {
    // Running from the rim inwards makes the normal point up; the other order would face down.
    return Lathe({{0.5f, 0}, {0, 0}}, sides);
}

Shape Lathe(const std::vector<Vector2>& outline, int sides) {
    auto mesh = std::make_shared<Mesh>();
    const auto count = static_cast<std::uint32_t>(sides);
    for (std::uint32_t row = 0; row < outline.size(); ++row) {
        const Vector2 normal = OutlineNormal(outline, row);
        for (std::uint32_t side = 0; side < count; ++side) {
            const float angle = 2 * kPi * static_cast<float>(side) / static_cast<float>(sides);
            const Vector3 outward(std::sin(angle), 0, std::cos(angle));
            mesh->vertices.push_back({outward * outline[row].x + kUp * outline[row].y,
                                      outward * normal.x + kUp * normal.y, Color::White});
            // A doubled point has no surface between its two rows, but both rows keep their own
            // vertices and normals.
            if (row == 0 || Distance(outline[row - 1], outline[row]) < kTiny) continue;

            const std::uint32_t here = row * count + side;
            const std::uint32_t next = row * count + (side + 1) % count;
            auto& indices = mesh->indices;
            // Each triangle has two corners in one row, and is left out when that row lies on the
            // axis, where they would coincide. With 4 sides, row 1 and side 3 have `here` 7 and
            // `next` 4, which closes the ring.
            if (outline[row - 1].x > kTiny) indices.insert(indices.end(), {here - count, next - count, here});
            if (outline[row].x > kTiny) indices.insert(indices.end(), {next - count, next, here});
        }
    }
    return mesh;
}

Shape Faceted(const Mesh& mesh) {
    auto faceted = std::make_shared<Mesh>();
    for (std::size_t first = 0; first < mesh.indices.size(); first += 3) {
        const auto corner = [&](std::size_t number) { return mesh.vertices[mesh.indices[first + number]]; };
        const Vector3 normal = FaceNormal(corner(0).position, corner(1).position, corner(2).position);
        if (normal == kZero) continue;
        for (std::size_t number = 0; number < 3; ++number) {
            faceted->indices.push_back(static_cast<std::uint32_t>(faceted->vertices.size()));
            faceted->vertices.push_back({corner(number).position, normal, corner(number).color});
        }
    }
    return faceted;
}

Shape Glowing(const Mesh& mesh) {
    auto glowing = std::make_shared<Mesh>();
    glowing->Append(mesh, {});
    for (MeshVertex& vertex : glowing->vertices) vertex.normal = kZero;
    return glowing;
}

}  // namespace Primitives
}  // namespace thicket
