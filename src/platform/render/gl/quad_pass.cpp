/*
 * Collects the quads that drawables paint into batches and draws them in order. Paint sets the
 * shared state and calls the drawables, which call back into Draw; Draw only queues in _waiting,
 * and Flush submits. Since drawing is delayed, a change to state that batches do not carry, such
 * as the stencil test, needs a Flush first.
 */
#include "platform/render/gl/quad_pass.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "platform/fault.h"
#include "platform/render/camera.h"
#include "platform/render/gl/clip_space.h"
#include "platform/render/gl/screen_area.h"
#include "platform/render/sprite_mask.h"
#include "platform/scene/scene_object.h"
#include "platform/services/device.h"

namespace thicket {
namespace {

// Makes 1024 quads a batch. It has to be a multiple of 4, and its highest index, 4095, fits the
// 16-bit indices.
constexpr std::size_t kMostVertices = 4096;

std::vector<std::uint16_t> TrianglesOfQuads() {
    std::vector<std::uint16_t> indices;
    for (std::size_t first = 0; first < kMostVertices; first += 4) {
        // Splits the rim 0-1-2-3 along the diagonal from 0 to 2. The second quad gets 4, 5, 6, 4,
        // 6, 7.
        for (const unsigned corner : {0, 1, 2, 0, 2, 3}) {
            indices.push_back(static_cast<std::uint16_t>(first + corner));
        }
    }
    return indices;
}

}  // namespace

QuadPass::QuadPass() {
    // Bound before the index buffer, whose binding is stored in the vertex array.
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    GlFill(GL_ELEMENT_ARRAY_BUFFER, TrianglesOfQuads(), GL_STATIC_DRAW);
    GlFloatInput<Vertex>(0, 4, offsetof(Vertex, position));
    GlFloatInput<Vertex>(1, 2, offsetof(Vertex, uv));
    GlFloatInput<Vertex>(2, 4, offsetof(Vertex, color));
}

void QuadPass::Paint(const Camera& camera, std::span<const Drawable* const> drawables, bool hasMeshes) {
    _camera = &camera;
    _viewProjection = camera.ViewProjection();
    glBindVertexArray(_layout);
    // The vertex array does not store this binding, and Submit fills whichever array buffer is
    // bound.
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glEnable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    // Blended quads must not hide one another by depth; their order alone decides what covers
    // what.
    glDepthMask(GL_FALSE);

    for (const Drawable* drawable : drawables) {
        // A fresh style for each drawable, so a clip or texture set by one does not carry over to
        // the next.
        _style = {.testsDepth = hasMeshes && drawable->isHiddenByMeshes};
        RunGuarded(
            [&] { drawable->masking == Masking::None ? drawable->Paint(*this) : PaintMasked(*drawable); });
    }
    Flush(_textured);
}

int QuadPass::EndFrame() {
    _textures.EndFrame();
    return std::exchange(_triangles, 0);
}

void QuadPass::Draw(const Texture* texture, const Quad& quad) {
    std::array<Vertex, 4> corners;
    unsigned passedByAll = ~0U;
    bool isClear = true;
    for (std::size_t index = 0; index < quad.size(); ++index) {
        const QuadCorner& corner = quad[index];
        corners[index] = {_viewProjection * glm::vec4(corner.position, 1), corner.uv, corner.color};
        passedByAll &= SidesPassed(corners[index].position);
        isClear = isClear && corner.color.a <= 0;
    }
    // Drops a quad with all its corners beyond one side of the view, or with no corner that has
    // any opacity.
    if (passedByAll != 0 || isClear) return;

    _style.texture = texture;
    // Only the last batch may grow. Joining an earlier one with the same style would draw the quad
    // beneath those queued in between. The test for equality suffices, as vertices arrive in
    // fours.
    if (_waiting.empty() || _waiting.back().style != _style ||
        _waiting.back().vertices.size() == kMostVertices) {
        _waiting.push_back({_style});
    }
    std::vector<Vertex>& vertices = _waiting.back().vertices;
    vertices.insert(vertices.end(), corners.begin(), corners.end());
}

void QuadPass::PaintMasked(const Drawable& drawable) {
    // Draws what was queued before the mask, while the stencil test is still off.
    Flush(_textured);
    glEnable(GL_STENCIL_TEST);
    StampMasks(drawable.Place());
    // The stencil holds 1 under the masks and 0 elsewhere, so equal to 1 means inside.
    glStencilFunc(drawable.masking == Masking::OnlyInside ? GL_EQUAL : GL_NOTEQUAL, 1, 1);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    RunGuarded([&] { drawable.Paint(*this); });
    // Has to precede the disable below, or the queued quads would ignore the mask.
    Flush(_textured);
    glDisable(GL_STENCIL_TEST);
}

void QuadPass::StampMasks(SortingPlace place) {
    glClear(GL_STENCIL_BUFFER_BIT);
    glStencilFunc(GL_ALWAYS, 1, 1);
    // Marks the stencil even where the depth test fails, so a mesh in front of a mask leaves no
    // hole in it.
    glStencilOp(GL_KEEP, GL_REPLACE, GL_REPLACE);
    GlWriteColors(false);
    for (const SpriteMask* mask : SpriteMask::AllRunning()) {
        if (_camera->layers.Has(mask->Object().LayerNumber()) && mask->Reaches(place)) {
            Draw(mask->sprite, mask->Outline());
        }
    }
    // Masks use their own program for textured quads, and are drawn while colour writes are still
    // off.
    Flush(_mask);
    GlWriteColors(true);
}

void QuadPass::Flush(const Program& textured) {
    for (const Batch& batch : _waiting) {
        (batch.style.texture == nullptr ? _plain : textured).Use();
        RunGuarded([&] { Submit(batch); });
    }
    _waiting.clear();
    // Clears the last batch's clip, since a scissor would also cut a later glClear, such as the
    // one in StampMasks.
    SetScissor(std::nullopt);
}

void QuadPass::Submit(const Batch& batch) {
    if (batch.style.texture != nullptr) BindTexture(batch);
    SetScissor(batch.style.clip);
    GlSwitch(GL_DEPTH_TEST, batch.style.testsDepth);
    GlFill(GL_ARRAY_BUFFER, batch.vertices, GL_STREAM_DRAW);
    // Four vertices make two triangles: 8 vertices give 4 triangles and 12 indices.
    const auto triangles = static_cast<GLsizei>(batch.vertices.size() / 2);
    glDrawElements(GL_TRIANGLES, triangles * 3, GL_UNSIGNED_SHORT, nullptr);
    _triangles += triangles;
}

// The edge that stretches the texture most decides how much detail the batch gets.
void QuadPass::BindTexture(const Batch& batch) {
    DeviceTexture& texture = _textures.Of(*batch.style.texture);
    texture.Refresh();
    // Positions after the division by w run from -1 to 1, so half the view's size in pixels turns
    // them into pixels.
    const Vector2 halfView = _camera->ScreenRect().Size() * (Screen::PixelsPerUnit() / 2);
    const auto pixelOf = [&](const Vertex& corner) {
        return Vector2(corner.position) / corner.position.w * halfView;
    };

    // If no edge has any length on the screen, this stays at the maximum and Bind picks the
    // smallest copy.
    float texelsPerPixel = std::numeric_limits<float>::max();
    for (std::size_t index = 0; index < batch.vertices.size(); index += 2) {
        // Corners 0 and 2 of each quad, with corner 1 between them.
        const Vertex& from = batch.vertices[index];
        // Rounds down to the quad's first vertex and adds one: index 6 gives 6 / 4 * 4 + 1 = 5.
        const Vertex& to = batch.vertices[index / 4 * 4 + 1];
        const float pixels = Distance(pixelOf(from), pixelOf(to));
        if (pixels > 0) {
            texelsPerPixel = std::min(texelsPerPixel, Length((to.uv - from.uv) * texture.Size()) / pixels);
        }
    }
    texture.Bind(texelsPerPixel);
}

}  // namespace thicket
