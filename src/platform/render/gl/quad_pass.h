// Draws the drawables that one camera sees. Quads in a row that share a texture go to the device together.
#pragma once

#include <span>
#include <vector>

#include "platform/render/drawable.h"
#include "platform/render/gl/device_copies.h"
#include "platform/render/gl/device_texture.h"
#include "platform/render/gl/program.h"

namespace thicket {

class QuadPass final : private Painter {
public:
    QuadPass();

    // Without meshes in the view, no depth is tested.
    void Paint(const Camera& camera, std::span<const Drawable* const> drawables, bool hasMeshes);

    // Gives the triangles drawn since the last call.
    int EndFrame();

private:
    struct Vertex {
        glm::vec4 position;
        Vector2 uv;
        Color color;
    };

    struct Style {
        const Texture* texture = nullptr;
        std::optional<Rect> clip;
        bool testsDepth = false;

        bool operator==(const Style&) const = default;
    };

    struct Batch {
        Style style;
        std::vector<Vertex> vertices;
    };

    const Camera& View() const override { return *_camera; }
    void Draw(const Texture* texture, const Quad& quad) override;
    void SetClip(std::optional<Rect> clip) override { _style.clip = clip; }

    void PaintMasked(const Drawable& drawable);
    void StampMasks(SortingPlace place);

    // Batches wait for this, so that a texture that grows while it is painted is taken in only once.
    void Flush(const Program& textured);
    void Submit(const Batch& batch);
    void BindTexture(const Batch& batch);

    Program _plain{"quad.vert", "plain.frag"};
    Program _textured{"quad.vert", "textured.frag"};
    Program _mask{"quad.vert", "mask.frag"};
    GlVertexArray _layout;
    GlBuffer _vertexBuffer;
    GlBuffer _indexBuffer;
    DeviceCopies<DeviceTexture> _textures;

    const Camera* _camera = nullptr;
    Matrix4 _viewProjection;
    Style _style;
    std::vector<Batch> _waiting;
    int _triangles = 0;
};

}  // namespace thicket
