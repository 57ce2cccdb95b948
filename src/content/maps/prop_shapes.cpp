/*
 * Turns a prop's model into a mesh fit for one fixed view, and keeps it. The first request for a
 * name and turn loads the model, turns it, copies the faces that show, measures what is left and
 * darkens its foot. Later requests get the stored shape.
 */
#include "content/maps/prop_shapes.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>

#include "content/maps/match_view.h"
#include "platform/render/model.h"

namespace thicket {
namespace {

constexpr float kSmallestFace = 0.0005f;  // About a pixel.

// Little light reaches a prop's foot, which seats it on the ground.
const Color kFootTint = Color::Hex(0xCCCCE4);
constexpr float kFootShare = 0.6f;    // Of the prop's height.
constexpr float kFlatHeight = 0.35f;  // What is lower has no foot.

// Half the cross product's length is the face's area, which must reach kSmallestFace. The face
// must also point towards at least one of the ways to the camera.
bool CanBeSeen(const Mesh& mesh, std::span<const std::uint32_t> triangle) {
    const Vector3 first = mesh.vertices[triangle[0]].position;
    const Vector3 outward =
        Cross(mesh.vertices[triangle[1]].position - first, mesh.vertices[triangle[2]].position - first);
    if (Length(outward) / 2 < kSmallestFace) return false;
    return std::ranges::any_of(MatchView::kWaysToCamera, [&](Vector3 way) { return Dot(outward, way) > 0; });
}

void CopySeenFaces(const Mesh& whole, Mesh& seen) {
    std::vector<std::optional<std::uint32_t>> copies(whole.vertices.size());
    for (std::size_t first = 0; first < whole.indices.size(); first += 3) {
        const auto triangle = std::span(whole.indices).subspan(first, 3);
        if (!CanBeSeen(whole, triangle)) continue;
        // A vertex is copied when the first kept face needs it, and faces that share it go on
        // sharing the copy. Vertices of dropped faces stay behind, so Measure does not count them.
        for (const std::uint32_t corner : triangle) {
            if (!copies[corner]) {
                copies[corner] = static_cast<std::uint32_t>(seen.vertices.size());
                seen.vertices.push_back(whole.vertices[corner]);
            }
            seen.indices.push_back(*copies[corner]);
        }
    }
}

void Measure(PropShape& shape) {
    for (const MeshVertex& vertex : shape.mesh.vertices) {
        shape.height = std::max(shape.height, vertex.position.y);
        shape.radius = std::max({shape.radius, std::abs(vertex.position.x), std::abs(vertex.position.z)});
    }
}

void DarkenFoot(PropShape& shape) {
    if (shape.height < kFlatHeight) return;
    for (MeshVertex& vertex : shape.mesh.vertices) {
        // A prop 2 high has the full tint at its base and loses it by y = 1.2.
        vertex.color =
            vertex.color * Lerp(kFootTint, Color::White, vertex.position.y / (kFootShare * shape.height));
    }
}

}  // namespace

const PropShape& PropShapes::Get(const std::string& name, int degrees) {
    const auto [entry, isNew] = _shapes.try_emplace({name, degrees});
    PropShape& shape = entry->second;
    if (isNew) {
        Mesh turned;
        // Turned before the faces are sorted out, since the turn decides which of them show.
        turned.Append(*LoadModelMesh("props/" + name), Matrix4(AngleAxis(static_cast<float>(degrees), kUp)));
        CopySeenFaces(turned, shape.mesh);
        Measure(shape);
        DarkenFoot(shape);
    }
    return shape;
}

}  // namespace thicket
