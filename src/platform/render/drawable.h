// Whatever is drawn as unlit, blended quads after a camera's solid meshes: sprites, lines, particles,
// canvases.
#pragma once

#include <array>
#include <optional>

#include "platform/color.h"
#include "platform/render/sorting_layers.h"
#include "platform/scene/listed.h"

namespace thicket {

class Camera;
class Texture;

struct QuadCorner {
    Vector3 position;  // In the world.
    Vector2 uv;        // (0, 0) is the texture's top left.
    Color color;
};

// The corners in order round the rim. Both sides are drawn.
using Quad = std::array<QuadCorner, 4>;

class Painter {
public:
    virtual ~Painter() = default;

    virtual const Camera& View() const = 0;

    // Without a texture the quad has its corners' colours alone.
    virtual void Draw(const Texture* texture, const Quad& quad) = 0;

    // Later quads are cut to this rectangle, given in screen units.
    virtual void SetClip(std::optional<Rect> clip) = 0;
};

// Where something shows, with regard to the sprite masks that reach it.
enum class Masking { None, OnlyInside, OnlyOutside };

class Drawable : public Listed<Drawable> {
public:
    // Called for each camera that sees the object's layer.
    virtual void Paint(Painter& painter) const = 0;

    SortingPlace Place() const { return {sortingLayer, sortingOrder}; }

    // Lower places are drawn first; within one place, the farthest first.
    SortingLayer sortingLayer = SortingLayer::Default;
    int sortingOrder = 0;
    bool isHiddenByMeshes = true;
    Masking masking = Masking::None;
};

}  // namespace thicket
