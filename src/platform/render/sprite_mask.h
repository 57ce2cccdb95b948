// An unseen shape in its object's x-y plane. Drawables that ask for masking show only inside or outside it.
#pragma once

#include "platform/render/drawable.h"
#include "platform/render/sprite.h"

namespace thicket {

class SpriteMask final : public Listed<SpriteMask> {
public:
    SpriteMask(const Sprite* shape, Vector2 worldSize) : sprite(shape), size(worldSize) {}

    bool Reaches(SortingPlace place) const { return !hasCustomRange || (back < place && place <= front); }
    Quad Outline() const;

    const Sprite* sprite;  // Inside is where it is at least half opaque; without one, the whole rectangle.
    Vector2 size;          // At scale 1.

    // With a custom range it reaches only the places after `back`, up to and including `front`.
    bool hasCustomRange = false;
    SortingPlace front;
    SortingPlace back;
};

}  // namespace thicket
