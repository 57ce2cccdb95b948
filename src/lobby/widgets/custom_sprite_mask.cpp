/*
 * Passes layer names and orders on to the mask as its front and back limits, which are stored
 * whether or not the custom range is on.
 */
#include "lobby/widgets/custom_sprite_mask.h"

#include "platform/render/sprite_mask.h"

namespace thicket {

void CustomSpriteMask::OnOffCustomRange(bool isOn) {
    spriteMask->hasCustomRange = isOn;
}

void CustomSpriteMask::SetFrontLayerTarget(std::string_view sortingLayer, int order) {
    spriteMask->front = {SortingLayerNamed(sortingLayer), order};
}

void CustomSpriteMask::SetBackLayerTarget(std::string_view sortingLayer, int order) {
    spriteMask->back = {SortingLayerNamed(sortingLayer), order};
}

void CustomSpriteMask::SetBlindLayerTarget(std::string_view sortingLayer, int minOrder, int maxOrder) {
    // The higher order is the front limit: 2 and 8 on one layer give a front of 8 and a back of 2.
    SetBlindLayerTarget(sortingLayer, maxOrder, sortingLayer, minOrder);
}

void CustomSpriteMask::SetBlindLayerTarget(std::string_view frontLayer, int frontOrder,
                                           std::string_view backLayer, int backOrder) {
    SetFrontLayerTarget(frontLayer, frontOrder);
    SetBackLayerTarget(backLayer, backOrder);
}

}  // namespace thicket
