/*
 * Carries shapes from an element's own units into world quads for the painter. The constructor
 * measures how one unit lands on the screen and decides from that whether edges go to whole
 * pixels. Rectangles pass through Snap, while corners given directly are drawn where they are.
 * Squash must come before the drawing it is to affect, since each Draw hands its quad over at
 * once.
 */
#include "platform/ui/brush.h"

#include <glm/common.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "platform/render/camera.h"
#include "platform/scene/scene_object.h"
#include "platform/services/device.h"
#include "platform/ui/canvas.h"

namespace thicket {
namespace {

constexpr float kSnapTolerance = 0.002f;

}  // namespace

// ToPixels reads the painter and the matrix, so both must be initialised before the origin.
Brush::Brush(Painter& painter, const Canvas& canvas, const SceneObject& element)
    : _painter(painter), _toWorld(element.WorldMatrix()), _originInPixels(ToPixels({})) {
    const Vector2 across = ToPixels({1, 0}) - _originInPixels;
    const float atRest = Screen::PixelsPerUnit();
    // At 2 pixels to a unit, a step of one unit must land within 0.004 pixels of (2, 0), which a
    // turned or scaled element misses.
    _isSnapping = canvas.ScreenCamera() != nullptr && Distance(across, {atRest, 0}) < kSnapTolerance * atRest;
    _pixelsPerUnit = _isSnapping ? atRest : Length(across);
}

void Brush::Squash(Vector3 center, float scale) {
    const Matrix4 scaling = glm::scale(glm::translate(Matrix4(1), center), Vector3(scale));
    // The pixel origin goes stale here, which does no harm because Snap returns its input once
    // snapping is off.
    _toWorld = glm::translate(scaling, -center) * _toWorld;
    _pixelsPerUnit *= scale;
    _isSnapping = false;
}

Vector2 Brush::Snap(Vector2 point) const {
    if (!_isSnapping) return point;
    // The bias keeps an edge that lies exactly between two pixels from flickering with rounding errors.
    constexpr float kBiasedHalf = 0.49f;
    // With the origin at pixel 10.3 and 2 pixels to a unit, point 5 lands at 20.3, goes to pixel
    // 20 and comes back as 4.85.
    const Vector2 pixel = glm::floor(_originInPixels + point * _pixelsPerUnit + kBiasedHalf);
    return (pixel - _originInPixels) / _pixelsPerUnit;
}

void Brush::Draw(const Texture* texture, const Rect& area, const Rect& uv, Color color) const {
    const auto cornersOf = [](Vector2 min, Vector2 max) {
        return std::array<Vector2, 4>{min, {min.x, max.y}, max, {max.x, min.y}};
    };
    if (area.Width() <= 0 || area.Height() <= 0) return;
    Draw(texture, cornersOf(Snap(area.min), Snap(area.max)), cornersOf(uv.min, uv.max), color);
}

void Brush::Draw(const Texture* texture, const std::array<Vector2, 4>& corners,
                 const std::array<Vector2, 4>& uvs, Color color) const {
    if (color.a <= 0) return;
    Quad quad;
    for (std::size_t i = 0; i < quad.size(); ++i) {
        quad[i] = {Vector3(_toWorld * glm::vec4(corners[i], 0, 1)), uvs[i], color * tint};
    }
    _painter.Draw(texture, quad);
}

Vector2 Brush::ToPixels(Vector2 point) const {
    const Vector3 inWorld(_toWorld * glm::vec4(point, 0, 1));
    return Vector2(_painter.View().WorldToScreen(inWorld)) * Screen::PixelsPerUnit();
}

}  // namespace thicket
