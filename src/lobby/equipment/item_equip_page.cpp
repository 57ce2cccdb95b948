/*
 * Draws the fighter's slots and changes what is worn. The first two slots take the fighter's
 * weapons; the others are matched by targetType. A change of gear touches three things together:
 * the slot, the worn mark on the item's tile in the list, and the player's profile. A drop near
 * the slot or the item popup leads to ChangeItem, and taking an item off leads to PopInBox.
 */
#include "lobby/equipment/item_equip_page.h"

#include <algorithm>
#include <span>

#include "core/function.h"
#include "core/sprite_storage.h"
#include "data/player_manager.h"
#include "lobby/equipment/item_select_scene.h"
#include "lobby/texts.h"
#include "platform/services/log.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace thicket {
namespace {

constexpr std::size_t kWeaponSlots = 2;
constexpr float kDropReach = 1.5f;

void MarkTileOf(const EquipedItemBox& slot, bool isEquipped) {
    // A fighter's weapon has no tile. An item of the inventory may have none either, and then
    // nothing is marked.
    if (slot.IsEmpty()) return;
    if (ItemBox* tile = ItemSelectScene::Instance()->FindItemBox(*slot.equipData)) {
        tile->SetEquiped(isEquipped);
    }
}

}  // namespace

void ItemEquipPage::ShowCurrentEquipItems() {
    ShowWPItems(PlayerManager::Instance().CurrentCharacterData());
    ShowOtherItems();
}

void ItemEquipPage::ShowWPItems(const CharacterData& fighter) {
    const PlayerManager& player = PlayerManager::Instance();
    // Sprite keys use the name in lower case: a fighter named "Fox" gives "card_fox" and "CH_fox".
    const std::string name = Function::ToLower(fighter.name);
    _nameText->text = LocalText(fighter.charNameLocalCode);
    _levelText->text = std::to_string(player.GetCharacterLevel(fighter.number));
    _characterCardImage->sprite = _spriteStorage->GetSpriteForKey("card_" + name);
    _cardCountText->text = std::to_string(player.GetCharacterCardCount(fighter.number));
    _currentCharacterImage->sprite = _spriteStorage->GetSpriteForKey("CH_" + name);
    _equippedItemBoxList[0]->SetEquipDataForWPs(EquipData(EquipType::WEAPON1, fighter), EquipType::WEAPON1);
    _equippedItemBoxList[1]->SetEquipDataForWPs(EquipData(EquipType::WEAPON2, fighter), EquipType::WEAPON2);
}

// Marks are only added here, so the tiles must already be in the list; SortByGradeMain rebuilds
// them unmarked before the page is drawn.
void ItemEquipPage::ShowOtherItems() {
    const auto worn = PlayerManager::Instance().CurrentEquipDictionary();
    for (EquipedItemBox* slot : std::span(_equippedItemBoxList).subspan(kWeaponSlots)) {
        if (const auto item = worn.find(slot->targetType); item != worn.end()) {
            slot->SetEquipData(item->second);
            MarkTileOf(*slot, true);
        } else {
            slot->ClearBox();
        }
    }
}

void ItemEquipPage::MarkDropSlot(EquipType type) {
    for (EquipedItemBox* slot : std::span(_equippedItemBoxList).subspan(kWeaponSlots)) {
        slot->_dropMark->SetActive(slot->targetType == type);
    }
}

EquipedItemBox* ItemEquipPage::SlotFor(EquipType type) const {
    const auto slot = std::ranges::find(_equippedItemBoxList, type, &EquipedItemBox::targetType);
    return slot == _equippedItemBoxList.end() ? nullptr : *slot;
}

void ItemEquipPage::SetEquipItemBox(const EquipData& data, Vector2 pos) {
    EquipedItemBox* slot = SlotFor(data.type);
    // The distance must be less than the reach: an item let go 1.4 units from the slot is
    // equipped, one at 1.5 is not.
    if (slot != nullptr && Distance(Vector2(slot->Position()), pos) < kDropReach) PushInBox(*slot, data);
}

void ItemEquipPage::PushInBox(const EquipData& data) {
    Log::Info("IN");
    if (EquipedItemBox* slot = SlotFor(data.type)) PushInBox(*slot, data);
}

// Showing the item, the change shows the slot as well.
void ItemEquipPage::PushInBox(EquipedItemBox& slot, const EquipData& data) {
    ChangeItem(slot, data);
}

void ItemEquipPage::ChangeItem(EquipedItemBox& slot, const EquipData& data) {
    // The old item's tile must be unmarked while the slot still holds that item; after
    // SetEquipData the slot leads to the new one.
    MarkTileOf(slot, false);
    slot.SetEquipData(data);
    MarkTileOf(slot, true);
    PlayerManager::Instance().EquippingEquipItem(data);
    Log::Info("Item Change");
}

void ItemEquipPage::PopInBox(const EquipData& data) {
    if (EquipedItemBox* slot = SlotFor(data.type)) PopInBox(*slot);
}

void ItemEquipPage::PopInBox(EquipedItemBox& slot) {
    if (slot.IsEmpty()) return;
    MarkTileOf(slot, false);
    Log::Info("UN");
    PlayerManager::Instance().UnEquippingEquipItem(*slot.equipData);
    // Cleared last, because unmarking the tile and updating the profile both read the item from
    // the slot.
    slot.ClearBox();
}

}  // namespace thicket
