// A flat picture in the world, in its object's x-y plane.
#pragma once

#include "platform/render/drawable.h"
#include "platform/render/sprite.h"

namespace thicket {

class WorldSprite final : public Drawable {
public:
    WorldSprite(const Sprite* shownSprite, Vector2 worldSize) : sprite(shownSprite), size(worldSize) {}

    void Paint(Painter& painter) const override;

    const Sprite* sprite;  // Without one it is a plain rectangle.
    Vector2 size;          // At scale 1.
    Vector2 pivot{0.5f, 0.5f};
    Color color;
};

}  // namespace thicket
