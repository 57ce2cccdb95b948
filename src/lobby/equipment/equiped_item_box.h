// A slot that holds one item: on the fighter's page, or as the target or a material of an upgrade.
#pragma once

#include <optional>

#include "data/equip_data.h"
#include "lobby/equipment/item_face.h"
#include "platform/scene/component.h"

namespace thicket {

class ItemUpgradePopup;

class EquipedItemBox final : public Component {
public:
    bool isEquippedItem() const { return equipData.has_value(); }

    // A fighter's own weapon is no item of the inventory, and leaves its slot empty in this sense.
    bool IsEmpty() const { return !isEquippedItem() || equipData->instanceCode.empty(); }

    void SetEquipData(const EquipData& data);
    void SetEquipData(const Sprite* icon, const Sprite* background, int level, const EquipData& data);
    void SetEquipDataForWPs(const EquipData& data, EquipType type);  // A weapon of the chosen fighter.
    void ClearBox();

    void OnTouchBox();       // On the fighter's page.
    void OnTouchAddedBox();  // As a material.

    std::optional<EquipData> equipData;

    // Set by the scene.
    EquipType targetType = EquipType::NONE;
    ItemFace _face;
    SceneObject* _dropMark = nullptr;           // Of a gear slot; lit while a fitting item is dragged.
    ItemUpgradePopup* _upgradePopup = nullptr;  // Of a material slot.

private:
    void OnOffEquipBox(bool isOn);
};

}  // namespace thicket
