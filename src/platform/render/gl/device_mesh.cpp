/*
 * Copies a mesh into OpenGL buffers once and keeps its bounding box. The vertex array remembers
 * the buffers and inputs, so Draw has only that to bind.
 */
#include "platform/render/gl/device_mesh.h"

#include "platform/render/gl/clip_space.h"

namespace thicket {

DeviceMesh::DeviceMesh(const Mesh& mesh) : _indexCount(static_cast<GLsizei>(mesh.indices.size())) {
    // Comes first, because the index buffer binding and the inputs below are recorded in whichever
    // vertex array is bound.
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
    GlFill(GL_ARRAY_BUFFER, mesh.vertices, GL_STATIC_DRAW);
    GlFill(GL_ELEMENT_ARRAY_BUFFER, mesh.indices, GL_STATIC_DRAW);
    GlFloatInput<MeshVertex>(0, 3, offsetof(MeshVertex, position));
    GlFloatInput<MeshVertex>(1, 3, offsetof(MeshVertex, normal));
    GlFloatInput<MeshVertex>(2, 4, offsetof(MeshVertex, color));

    // Starting from a real vertex keeps the origin out of the box of a mesh that lies away from
    // it.
    if (!mesh.vertices.empty()) _min = _max = mesh.vertices.front().position;
    for (const MeshVertex& vertex : mesh.vertices) {
        _min = glm::min(_min, vertex.position);
        _max = glm::max(_max, vertex.position);
    }
}

// The bits of corner choose low or high on x, y and z: 5 is binary 101, so high x, low y, high z.
// The box is hidden only if one side is passed by all eight corners, so a box near the view's edge
// may count as seen though nothing of it shows.
bool DeviceMesh::IsInView(const Matrix4& toClip) const {
    unsigned passedByAll = ~0U;
    for (unsigned corner = 0; corner < 8 && passedByAll != 0; ++corner) {
        const glm::bvec3 isHigh(corner & 1U, corner & 2U, corner & 4U);
        passedByAll &= SidesPassed(toClip * glm::vec4(glm::mix(_min, _max, isHigh), 1));
    }
    return passedByAll == 0;
}

void DeviceMesh::Draw() const {
    glBindVertexArray(_layout);
    glDrawElements(GL_TRIANGLES, _indexCount, GL_UNSIGNED_INT, nullptr);
}

}  // namespace thicket
