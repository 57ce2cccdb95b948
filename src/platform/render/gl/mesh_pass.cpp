/*
 * Collects the meshes in a camera's view, sorts them by depth and draws them in two groups, solid
 * and see-through. Gather fills both lists and comes before the draw calls. The items point at
 * copies held in _meshes, which EndFrame may free, so a new frame has to gather again before it
 * draws.
 */
#include "platform/render/gl/mesh_pass.h"

#include <algorithm>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <utility>

#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene_object.h"

namespace thicket {

void MeshPass::Gather(const Camera& camera) {
    _solid.clear();
    _seeThrough.clear();
    const Matrix4 viewProjection = camera.ViewProjection();
    for (const MeshRenderer* renderer : MeshRenderer::AllRunning()) {
        const float opacity = renderer->material.Opacity();
        if (!camera.layers.Has(renderer->Object().LayerNumber()) || !renderer->mesh || opacity <= 0) continue;
        const Matrix4& world = renderer->Object().WorldMatrix();
        const Matrix4 toClip = viewProjection * world;
        // Fetched before the view test because the box lives in the device copy; a mesh out of
        // sight therefore still counts as used.
        const DeviceMesh& mesh = _meshes.Of(*renderer->mesh);
        if (!mesh.IsInView(toClip)) continue;

        const Color tint = renderer->material.color.WithAlpha(std::min(opacity, 1.0f));
        // Clip-space z without the division by w; it grows with distance, which is all that the
        // sorting needs.
        const float depth = (toClip * glm::vec4(mesh.Center(), 1)).z;
        (opacity < 1 ? _seeThrough : _solid).push_back({&mesh, toClip, glm::mat3(world), tint, depth});
    }
    // Nearest first, so that the depth test can reject hidden pixels before they are coloured.
    std::ranges::stable_sort(_solid, std::less(), &Item::depth);
    // Farthest first, because blending needs what lies behind to be there already. Equal depths
    // keep their gathered order.
    std::ranges::stable_sort(_seeThrough, std::greater(), &Item::depth);
}

void MeshPass::DrawSolid() {
    Prepare(false);
    Draw(_solid);
}

// Neighbours of one opacity, like the limbs of a fading figure, are drawn as one body: its depth goes in
// first, so that only its outer skin takes colour.
void MeshPass::DrawSeeThrough() {
    Prepare(true);
    for (auto first = _seeThrough.begin(); first != _seeThrough.end();) {
        const auto isOtherBody = [&](const Item& item) { return item.tint.a != first->tint.a; };
        // Only neighbours in the sorted list join: opacities 0.5, 0.5, 0.3, 0.5 make three bodies.
        const auto end = std::find_if(first + 1, _seeThrough.end(), isOtherBody);
        GlWriteColors(false);
        Draw({first, end});
        GlWriteColors(true);
        Draw({first, end});
        first = end;
    }
}

int MeshPass::EndFrame() {
    _meshes.EndFrame();
    return std::exchange(_triangles, 0);
}

void MeshPass::Prepare(bool isBlended) const {
    _program.Use();
    GlSwitch(GL_BLEND, isBlended);
    glEnable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    // QuadPass turns depth writes and culling off, so both are set again before meshes are drawn.
    glDepthMask(GL_TRUE);
}

void MeshPass::Draw(std::span<const Item> items) {
    for (const Item& item : items) {
        // Negative when the object is mirrored, which reverses the winding of its triangles; the
        // front face is switched to match, or culling would remove the wrong side.
        const float volume = glm::determinant(item.axes);
        // The inverse transpose keeps normals upright under uneven scale: doubling x halves a
        // normal's x. An object flattened to zero volume has no inverse and gets the identity.
        const glm::mat3 normalTurn = volume == 0 ? glm::mat3(1) : glm::inverseTranspose(item.axes);
        glFrontFace(volume < 0 ? GL_CCW : GL_CW);
        glUniformMatrix4fv(_toClip, 1, GL_FALSE, glm::value_ptr(item.toClip));
        glUniformMatrix3fv(_normalTurn, 1, GL_FALSE, glm::value_ptr(normalTurn));
        glUniform4f(_tint, item.tint.r, item.tint.g, item.tint.b, item.tint.a);
        item.mesh->Draw();
        // See-through meshes count twice, as they are drawn twice.
        _triangles += item.mesh->Triangles();
    }
}

}  // namespace thicket
