// The service that holds the data tables, the options and the daily shop record.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ordered_map.h"
#include "core/singleton.h"
#include "data/character_data.h"
#include "data/chest_data.h"
#include "data/chest_popup_reward_args.h"
#include "data/daily_shop_data.h"
#include "data/equip_data.h"
#include "data/equip_option_data.h"
#include "data/level_up_data.h"
#include "data/option_data.h"

namespace thicket {

class DataController final : public Singleton<DataController> {
public:
    // A trace line with the time in front.
    static void Log(std::string_view log);

    // False after a broken table, while the game is on its way to stopping.
    bool AreTablesLoaded() const { return _areTablesLoaded; }

    bool HasCharacter(std::string_view id) const { return _characterDataDictionary.Contains(id); }
    const CharacterData& GetCharacterForId(std::string_view id) const;  // Throws for an unknown id.
    std::vector<const CharacterData*> CharacterDataList() const;        // In table order.

    bool HasEquipData(std::string_view number) const { return _equipDataDictionary.Contains(number); }
    std::optional<EquipData> GetEquipData(std::string_view number) const;
    // The item whose sprite has that number, with a new instance code.
    std::optional<EquipData> GetEquipData(EquipType type, int level) const;
    const EquipOptionData* GetEquipOptionData(std::string_view number) const;  // Null when there is none.

    std::optional<CharLevelUpCost> GetCharLevelupRequire(int curLevel) const;  // None at the top level.
    int GetWeaponLevelupRequire(int curLevel) const;                           // Gold; -1 at the top level.
    WPLArgs GetItemLevelupArgs(ItemClass itemClass, int curLv) const;

    int GetChestRequireKey(ChestType type) const { return ShopChestArgs(type).keyCount; }
    int GetChestRequireGem(ChestType type) const { return ShopChestArgs(type).gemCount; }
    const ChestPurchaseDataArgs& ShopChestArgs(ChestType type) const { return _chestData.Chest(type); }
    ChestPopupRewardArgs OpenChest(ChestType type) const;  // Only rolls; nothing is paid or credited.
    std::string GetRandomCardIdx() const;

    OptionData& Option() { return _option; }
    void SaveOptionData() const;

    // Today's record; one from another day is renewed first.
    thicket::DailyShopData& DailyShopData();
    void SaveDailyShopData();

    // Whether the next main menu or match plays its opening animation.
    bool isSceneAnimation = true;

private:
    void OnCreate() override;
    void LoadOptionData();
    void LoadTables();
    void CheckReferences() const;
    void CheckChestRewards() const;
    void CheckItemGrades() const;
    void LoadDailyShopData();
    void RenewDailyShopData();

    OptionData _option;
    std::filesystem::path _dataPath;
    OrderedMap<CharacterData> _characterDataDictionary;
    OrderedMap<EquipData> _equipDataDictionary;
    OrderedMap<EquipOptionData> _equipOptionDataDictionary;
    ChestData _chestData;
    CharLevelUpData _charLevelupData;
    ItemLevelUpData _itemLevelupData;
    thicket::DailyShopData _dailyShopData;
    bool _areTablesLoaded = false;
};

}  // namespace thicket
