#include "platform/render/gl/quad_pass.h"

#include <utility>

#include "platform/fault.h"
#include "platform/render/camera.h"
#include "platform/render/gl/clip_space.h"
#include "platform/render/gl/screen_area.h"
#include "platform/render/sprite_mask.h"
#include "platform/scene/scene_object.h"

namespace thicket {
namespace {

constexpr std::size_t kMostVertices = 4096;

std::vector<std::uint16_t> TrianglesOfQuads() {
    std::vector<std::uint16_t> indices;
    for (std::size_t first = 0; first < kMostVertices; first += 4) {
        for (const unsigned corner : {0, 1, 2, 0, 2, 3}) {
            indices.push_back(static_cast<std::uint16_t>(first + corner));
        }
    }
    return indices;
}

}  // namespace

QuadPass::QuadPass() {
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
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glEnable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);

    for (const Drawable* drawable : drawables) {
        SetDepthTest(hasMeshes && drawable->isHiddenByMeshes);
        RunGuarded(
            [&] { drawable->masking == Masking::None ? drawable->Paint(*this) : PaintMasked(*drawable); });
    }
    SetClip(std::nullopt);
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
    if (passedByAll != 0 || isClear) return;

    if (texture != _texture || _waiting.size() == kMostVertices) Flush();
    _texture = texture;
    _waiting.insert(_waiting.end(), corners.begin(), corners.end());
}

void QuadPass::SetClip(std::optional<Rect> clip) {
    Flush();
    SetScissor(clip);
}

void QuadPass::PaintMasked(const Drawable& drawable) {
    Flush();
    glEnable(GL_STENCIL_TEST);
    StampMasks(drawable.Place());
    glStencilFunc(drawable.masking == Masking::OnlyInside ? GL_EQUAL : GL_NOTEQUAL, 1, 1);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    RunGuarded([&] { drawable.Paint(*this); });
    Flush();
    glDisable(GL_STENCIL_TEST);
}

void QuadPass::StampMasks(SortingPlace place) {
    glClear(GL_STENCIL_BUFFER_BIT);
    glStencilFunc(GL_ALWAYS, 1, 1);
    glStencilOp(GL_KEEP, GL_REPLACE, GL_REPLACE);
    GlWriteColors(false);
    _isStamping = true;
    for (const SpriteMask* mask : SpriteMask::AllRunning()) {
        if (_camera->layers.Has(mask->Object().LayerNumber()) && mask->Reaches(place)) {
            Draw(mask->sprite, mask->Outline());
        }
    }
    Flush();
    _isStamping = false;
    GlWriteColors(true);
}

void QuadPass::SetDepthTest(bool isOn) {
    if (isOn != _testsDepth) Flush();
    _testsDepth = isOn;
}

void QuadPass::Flush() {
    if (_waiting.empty()) return;
    if (_texture == nullptr) {
        _plain.Use();
    } else {
        (_isStamping ? _mask : _textured).Use();
        RunGuarded([this] { _textures.Of(*_texture).Bind(); });
    }
    GlSwitch(GL_DEPTH_TEST, _testsDepth);
    GlFill(GL_ARRAY_BUFFER, _waiting, GL_STREAM_DRAW);
    const auto triangles = static_cast<GLsizei>(_waiting.size() / 2);
    glDrawElements(GL_TRIANGLES, triangles * 3, GL_UNSIGNED_SHORT, nullptr);
    _triangles += triangles;
    _waiting.clear();
}

}  // namespace thicket
