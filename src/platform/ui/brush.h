// What a graphic draws with: it takes shapes in the element's own units to the painter.
#pragma once

#include <array>
#include <optional>

#include "platform/render/drawable.h"

namespace thicket {

class Canvas;
class Sprite;

class Brush {
public:
    Brush(Painter& painter, const Canvas& canvas, const SceneObject& element);

    // Shrinks what is drawn toward a point in the world. The element itself stays where touches find it.
    void Squash(Vector3 center, float scale);

    // Whether the element lies upright and unscaled on the screen, so that edges go on whole pixels.
    bool IsSnapping() const { return _isSnapping; }
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    Vector2 Snap(Vector2 point) const;

    // In `uv`, min is the corner that goes to the area's bottom left.
    void Draw(const Texture* texture, const Rect& area, const Rect& uv, Color color) const;
    void Draw(const Texture* texture, const std::array<Vector2, 4>& corners,
              const std::array<Vector2, 4>& uvs, Color color) const;

    Color tint;
    const Sprite* substitute = nullptr;  // Drawn in place of an image's own sprite.

private:
    Vector2 ToPixels(Vector2 point) const;

    Painter& _painter;
    Matrix4 _toWorld;
    Vector2 _originInPixels;
    float _pixelsPerUnit = 1;
    bool _isSnapping = false;
};

}  // namespace thicket
