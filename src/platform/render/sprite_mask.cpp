/*
 * Lays the mask's rectangle around its object's origin, half the size to each side.
 */
#include "platform/render/sprite_mask.h"

#include "platform/render/quads.h"
#include "platform/scene/scene_object.h"

namespace thicket {

Quad SpriteMask::Outline() const {
    return PlacedQuad(Object().WorldMatrix(), {size * -0.5f, size * 0.5f}, Color::White);
}

}  // namespace thicket
