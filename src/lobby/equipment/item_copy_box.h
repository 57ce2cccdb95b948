// The copy of a tile that follows the finger while its item is dragged.
#pragma once

#include "lobby/equipment/item_box.h"

namespace thicket {

class ItemCopyBox final : public Component {
public:
    void SetCopy(const ItemArgs& pressed) {
        args = pressed;
        _face.Show(args.iconSprite, args.levelSprite, args.equipData.level);
    }

    const EquipData& equipData() const { return args.equipData; }
    const ItemBox* originItemBox() const { return args.originBox; }

    ItemArgs args;

    // Set by the scene.
    ItemFace _face;
};

}  // namespace thicket
