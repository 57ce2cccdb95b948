// The left half of the equipment screen: the chosen fighter, its two weapons and a slot for each kind of
// gear.
#pragma once

#include <vector>

#include "lobby/equipment/equiped_item_box.h"

namespace thicket {

class SpriteStorage;
struct CharacterData;

class ItemEquipPage final : public Component {
public:
    void ShowCurrentEquipItems();
    void MarkDropSlot(EquipType type);  // NONE marks no slot.

    // Equips a dragged item if it was let go near its slot. The position is in the world.
    void SetEquipItemBox(const EquipData& data, Vector2 pos);

    void PushInBox(const EquipData& data);  // Equips it.
    static void PushInBox(EquipedItemBox& slot, const EquipData& data);
    void PopInBox(const EquipData& data);  // Empties the slot of its type.

    // Set by the scene.
    SpriteStorage* _spriteStorage = nullptr;
    Text* _nameText = nullptr;
    Text* _levelText = nullptr;
    Image* _currentCharacterImage = nullptr;
    Image* _characterCardImage = nullptr;
    Text* _cardCountText = nullptr;
    std::vector<EquipedItemBox*> _equippedItemBoxList;  // The main weapon, the sub-weapon, then the gear.

private:
    void ShowWPItems(const CharacterData& fighter);
    void ShowOtherItems();
    EquipedItemBox* SlotFor(EquipType type) const;
    static void ChangeItem(EquipedItemBox& slot, const EquipData& data);
    static void PopInBox(EquipedItemBox& slot);
};

}  // namespace thicket
