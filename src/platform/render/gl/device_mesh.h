// A mesh on the drawing device.
#pragma once

#include "platform/render/gl/gl_object.h"
#include "platform/render/mesh.h"

namespace thicket {

// Pairs a mesh's buffers with its box in the mesh's own space, so a caller brings Center to clip
// space with the same matrix it gives IsInView.
class DeviceMesh {
public:
    explicit DeviceMesh(const Mesh& mesh);

    Vector3 Center() const { return (_min + _max) * 0.5f; }
    bool IsInView(const Matrix4& toClip) const;

    int Triangles() const { return _indexCount / 3; }
    void Draw() const;

private:
    GlVertexArray _layout;
    GlBuffer _vertices;
    GlBuffer _indices;
    GLsizei _indexCount;
    Vector3 _min;
    Vector3 _max;
};

}  // namespace thicket
