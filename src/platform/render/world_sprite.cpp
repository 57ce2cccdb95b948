/*
 * Paints its sprite on a rectangle shifted by the pivot: (0, 0) puts the lower left corner at the
 * object's origin, (0.5, 0.5) the middle.
 */
#include "platform/render/world_sprite.h"

#include "platform/render/quads.h"
#include "platform/scene/scene_object.h"

namespace thicket {

void WorldSprite::Paint(Painter& painter) const {
    painter.Draw(sprite, PlacedQuad(Object().WorldMatrix(), {-pivot * size, (1.0f - pivot) * size}, color));
}

}  // namespace thicket
