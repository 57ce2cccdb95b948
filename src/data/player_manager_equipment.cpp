// The profile's inventory, and what is worn of it.
#include <algorithm>
#include <optional>

#include "data/data_controller.h"
#include "data/levels.h"
#include "data/player_manager.h"
#include "platform/services/log.h"

namespace thicket {
namespace {

// Gives an iterator to the first entry with this code, or the list's end. `auto&` takes both const
// and non-const lists, so the const queries and the methods that change an entry share this one
// search.
auto FindItem(auto& entries, std::string_view instanceCode) {
    return std::ranges::find(entries, instanceCode, &EquipSaveData::instanceCode);
}

// Erases one entry at most and keeps the order of the rest. False means that the code was not
// found and the list is as it was.
bool RemoveItem(std::vector<EquipSaveData>& entries, std::string_view instanceCode) {
    const auto found = FindItem(entries, instanceCode);
    if (found == entries.end()) return false;
    entries.erase(found);
    return true;
}

bool IsInCatalogue(const EquipSaveData& entry) {
    return DataController::Instance().HasEquipData(entry.number);
}

// An item that has left the catalogue still tells its slot by its instance code, which begins with the slot's
// name.
std::optional<EquipType> SlotOf(const EquipSaveData& entry) {
    // The catalogue's answer comes first; the code's text is read only for an item it no longer
    // lists.
    if (const auto item = DataController::Instance().GetEquipData(entry.number)) return item->type;
    // Takes the text before the first underscore: "ABC_7" gives "ABC". With no underscore, `find`
    // gives npos and the whole code is compared.
    const std::string_view slotName =
        std::string_view(entry.instanceCode).substr(0, entry.instanceCode.find('_'));
    for (const EquipType slot :
         {EquipType::HELMET, EquipType::ARMOR, EquipType::SHOES, EquipType::ACCESSARY}) {
        if (NameOf(slot) == slotName) return slot;
    }
    // An empty result equals no slot, so EquippingEquipItem leaves such an entry where it is.
    return std::nullopt;
}

// The catalogue test comes before an EquipData is built from the entry. The result keeps the
// profile's order but may be shorter, so a position in it is not a position in the saved list.
std::vector<EquipData> Rebuild(const std::vector<EquipSaveData>& entries) {
    std::vector<EquipData> items;
    for (const EquipSaveData& entry : entries) {
        if (IsInCatalogue(entry)) items.emplace_back(entry);
    }
    return items;
}

}  // namespace

void PlayerManager::LogUnknownItems() const {
    for (const EquipSaveData& entry : _playerData.ownEquipList) {
        if (IsInCatalogue(entry)) continue;
        Log::Warning("Item {} is not in the catalogue and is skipped : {}", entry.number, entry.instanceCode);
    }
}

// The item is copied on its way to the inventory, so a new instance code never reaches the
// caller's `data`. Use the returned record to refer to the item afterwards.
EquipSaveData PlayerManager::AddNewEquipData(const EquipData& data, bool autoSave) {
    Log::Info("GET NEW ITEM : {}", data.spriteKey);
    return AddToInventory(data, autoSave);
}

std::optional<EquipSaveData> PlayerManager::AddNewEquipData(EquipType type, int level, bool autoSave) {
    const auto item = DataController::Instance().GetEquipData(type, level);
    // With no catalogue item of this type and level, nothing is added or saved.
    if (!item) return std::nullopt;
    return AddToInventory(*item, autoSave);
}

EquipSaveData PlayerManager::AddToInventory(EquipData item, bool autoSave) {
    // Two items may have been given their codes before either was added.
    if (item.instanceCode.empty() || IsInstanceCodeTaken(item.instanceCode)) item.SetNewInstanceCode();
    _playerData.ownEquipList.emplace_back(item);
    if (autoSave) SaveData();
    // This is a copy, so it stays valid when a later addition makes the vector move its entries.
    return _playerData.ownEquipList.back();
}

// Only the instance code of `data` is used to find the item. The profile is written only if an
// entry was removed.
void PlayerManager::RemoveEuipData(const EquipData* data) {
    if (data == nullptr) {
        Log::Error("Null Data");
    } else if (RemoveItem(_playerData.ownEquipList, data->instanceCode)) {
        SaveData();
    } else {
        Log::Error("UnOwnedData : {}", data->instanceCode);
    }
}

std::optional<EquipSaveData> PlayerManager::LevelUpEquipData(std::string_view instanceCode, int addLevel,
                                                             int remainExp) {
    const auto owned = FindItem(_playerData.ownEquipList, instanceCode);
    if (owned == _playerData.ownEquipList.end()) return std::nullopt;
    // The rise is limited to the room left: an item two levels below kMaxLevel gains 2 when given
    // 5, and a negative `addLevel` gains 0. std::clamp needs an upper bound of at least 0, so the
    // stored level must not be above kMaxLevel.
    owned->level += std::clamp(addLevel, 0, kMaxLevel - owned->level);
    // The experience is replaced, not added to: it is what remains after the levels were paid for.
    owned->exp = std::max(remainExp, 0);

    const auto worn = FindItem(_playerData.equippedList, instanceCode);
    // The worn list holds its own copy of the item, which would keep the old level and experience
    // without this.
    if (worn != _playerData.equippedList.end()) *worn = *owned;
    SaveData();
    return *owned;
}

void PlayerManager::EquippingEquipItem(const EquipData& data) {
    // The slot is emptied before the new item goes in; the other way round, the new item would be
    // erased too. Going through SlotOf also clears an old item that has left the catalogue.
    std::erase_if(_playerData.equippedList,
                  [&](const EquipSaveData& entry) { return SlotOf(entry) == data.type; });
    _playerData.equippedList.emplace_back(data);
    Log::Info("{}", data.number);
    for (const EquipData& worn : CurrentEquippedList()) {
        Log::Info("{} : {}", NameOf(worn.type), worn.instanceCode);
    }
    SaveData();
}

void PlayerManager::UnEquippingEquipItem(const EquipData& data) {
    Log::Info("{}", data.number);
    RemoveItem(_playerData.equippedList, data.instanceCode);
    SaveData();
}

bool PlayerManager::IsOwnEquip(std::string_view instanceCode) const {
    return FindItem(_playerData.ownEquipList, instanceCode) != _playerData.ownEquipList.end();
}

bool PlayerManager::IsEquipped(std::string_view instanceCode) const {
    return FindItem(_playerData.equippedList, instanceCode) != _playerData.equippedList.end();
}

bool PlayerManager::IsInstanceCodeTaken(std::string_view instanceCode) const {
    // Both lists are searched because they hold separate copies, and a code may stand in just one
    // of them.
    return IsOwnEquip(instanceCode) || IsEquipped(instanceCode);
}

std::vector<EquipData> PlayerManager::CopiedOwnEquipDataList() const {
    return Rebuild(_playerData.ownEquipList);
}

std::vector<EquipData> PlayerManager::CurrentEquippedList() const {
    return Rebuild(_playerData.equippedList);
}

std::map<EquipType, EquipData> PlayerManager::CurrentEquipDictionary() const {
    std::map<EquipType, EquipData> bySlot;
    // If two worn items share a type, the later one in the list wins. A slot with no catalogued
    // item has no key at all, so look it up before reading it.
    for (const EquipData& item : CurrentEquippedList()) bySlot[item.type] = item;
    return bySlot;
}

}  // namespace thicket
