// The details of one item or weapon, with the buttons that equip, remove and upgrade it.
#pragma once

#include <vector>

#include "data/equip_data.h"
#include "lobby/equipment/item_face.h"
#include "lobby/popup_base.h"

namespace thicket {

class Button;
class ItemEquipPage;

class EquipPopup final : public PopupBase {
public:
    struct OptionRow {
        SceneObject* object = nullptr;
        ItemFace face;
    };

    // The type is the item's own, and tells one of the fighter's weapons from gear.
    void SetEquipData(const EquipData& data, EquipType type);
    void SetEquipButton(EquipType type);

    void OnTouchEquipButton();
    void OnTouchRemoveButton();
    void OnTouchUpgradeButton();

    EquipData equipData;

    // Set by the scene.
    ItemEquipPage* _equipPage = nullptr;
    ItemFace _face;
    Text* _nameText = nullptr;
    std::vector<Text*> _optionTextArray;  // The stat lines.
    std::vector<OptionRow> _subOptionObjectArray;
    Button* _upgradeButton = nullptr;
    Button* _equipButton = nullptr;
    Text* _equipText = nullptr;

private:
    void SetMainOption(const EquipData& data, EquipType type);
    void SetSubOption(const EquipData& data);
    bool IsEquipped() const;

    EquipType _currentEquipType = EquipType::NONE;
};

}  // namespace thicket
