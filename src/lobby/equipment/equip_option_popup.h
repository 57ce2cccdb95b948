// What one option of an item does.
#pragma once

#include "lobby/equipment/item_face.h"
#include "lobby/popup_base.h"

namespace thicket {

struct EquipOptionData;

class EquipOptionPopup final : public PopupBase {
public:
    void SetOptionData(const EquipOptionData& data, int level);

    // Set by the scene.
    ItemFace _face;
    Text* _nameText = nullptr;
    Text* _optionText = nullptr;
};

}  // namespace thicket
