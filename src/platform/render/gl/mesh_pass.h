// Draws the meshes that one camera sees.
#pragma once

#include <span>
#include <vector>

#include "platform/render/gl/device_copies.h"
#include "platform/render/gl/device_mesh.h"
#include "platform/render/gl/program.h"

namespace thicket {

class Camera;

class MeshPass {
public:
    // Finds what the two calls below will draw.
    void Gather(const Camera& camera);
    bool HasSolid() const { return !_solid.empty(); }
    bool IsEmpty() const { return _solid.empty() && _seeThrough.empty(); }

    void DrawSolid();
    void DrawSeeThrough();

    // Gives the triangles drawn since the last call.
    int EndFrame();

private:
    struct Item {
        const DeviceMesh* mesh = nullptr;
        Matrix4 toClip;
        glm::mat3 axes;
        Color tint;
        float depth = 0;
    };

    void Prepare(bool isBlended) const;
    void Draw(std::span<const Item> items);

    Program _program{"mesh.vert", "plain.frag"};
    GLint _toClip = _program.Uniform("toClip");
    GLint _normalTurn = _program.Uniform("normalTurn");
    GLint _tint = _program.Uniform("tint");
    DeviceCopies<DeviceMesh> _meshes;
    std::vector<Item> _solid;
    std::vector<Item> _seeThrough;
    int _triangles = 0;
};

}  // namespace thicket
