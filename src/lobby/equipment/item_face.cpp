/*
 * Puts an item's icon, its background and its level, written as a plain number, on the scene's
 * widgets.
 */
#include "lobby/equipment/item_face.h"

#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace thicket {

void ItemFace::Show(const Sprite* icon, const Sprite* background, int level) const {
    _iconImage->sprite = icon;
    _levelImage->sprite = background;
    _levelText->text = std::to_string(level);
}

}  // namespace thicket
