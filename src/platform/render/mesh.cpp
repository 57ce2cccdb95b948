/*
 * Merges one mesh into another, moved by a matrix and tinted.
 */
#include "platform/render/mesh.h"

#include <glm/matrix.hpp>

namespace thicket {

void Mesh::Append(const Mesh& other, const Matrix4& placement, Color tint) {
    const glm::mat3 axes(placement);
    // The inverse transpose keeps normals at right angles to their surface under uneven scaling.
    const glm::mat3 normalTurn = glm::transpose(glm::inverse(axes));
    // Taken before the loop adds vertices, because the other mesh's indices count from its own
    // zero.
    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (const MeshVertex& vertex : other.vertices) {
        vertices.push_back({Vector3(placement * glm::vec4(vertex.position, 1)),
                            Normalized(normalTurn * vertex.normal), vertex.color * tint});
    }

    // A mirror turns the triangles inside out.
    const bool isMirrored = glm::determinant(axes) < 0;
    for (std::size_t corner = 0; corner < other.indices.size(); corner += 3) {
        indices.push_back(first + other.indices[corner]);
        indices.push_back(first + other.indices[corner + (isMirrored ? 2 : 1)]);
        indices.push_back(first + other.indices[corner + (isMirrored ? 1 : 2)]);
    }
}

}  // namespace thicket
