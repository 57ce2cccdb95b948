// The one way to the player's profile. Every change is saved at once, unless `autoSave` is off; then the
// caller ends its batch with SaveData.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/singleton.h"
#include "data/character_data.h"
#include "data/equip_data.h"
#include "data/player_data.h"

namespace thicket {

// A snapshot for the screens' top bars.
struct PlayerInfoArgs {
    std::string nickName;
    int rank = 0;
    int level = 0;
    int gold = 0;
    int gem = 0;
    int normalKey = 0;
    int rareKey = 0;
};

class PlayerManager final : public Singleton<PlayerManager> {
public:
    void SaveData();

    const std::string& NickName() const { return _playerData.nickname; }
    void SetNickName(std::string_view nickname);
    PlayerInfoArgs InfoArgs() const;

    // Fighters. The level records are null for a fighter that is not owned.
    const std::string& CurrentCharacterID() const { return _playerData.selectCharacterID; }
    void SetCurrentCharacterID(std::string_view charId);
    const CharacterData& CurrentCharacterData() const;
    int CurrentCharacterLevel() const { return GetCharacterLevel(CurrentCharacterID()); }
    bool IsOwnCharacter(std::string_view charId) const;
    int GetCharacterLevel(std::string_view charId) const;  // 0 when it is not owned.
    const CharacterLevelArgs* GetCharacterWeaponLevel(std::string_view charId) const;
    const CharacterLevelArgs* GetCurrentCharacterWeaponLevel() const;
    const OrderedMap<CharacterLevelArgs>& OwnCharacterDictionary() const;
    void AddNewCharacter(std::string_view charId, bool autoSave);
    void LevelUpCharacter(std::string_view charId, bool autoSave);
    const CharacterLevelArgs* LevelUpCurrnetCharacterWeapon(EquipType weaponType);

    // Cards. The first card of a fighter that is not owned is spent on unlocking it.
    void AddCharacterCard(std::string_view charId, int count, bool autoSave);
    int GetCharacterCardCount(std::string_view charId) const;  // Throws when it is not owned.
    bool IsOwnCharacterCard(std::string_view charId) const;
    bool IsEnoughCard(std::string_view charId, int count) const;
    bool RemoveCharacterCard(std::string_view charId, int count, bool autoSave);

    // Currencies. "Get" gains; "Use" spends, or gives false and changes nothing.
    void GetGold(int gold);
    bool UseGold(int gold);
    bool IsEnoughGold(int gold) const { return _playerData.gold >= gold; }
    void GetGem(int gem);
    bool UseGem(int gem);
    bool IsEnoughGem(int gem) const { return _playerData.gem >= gem; }
    void GetNormalKey(int key);
    bool UseNormalKey(int key);
    void GetRareKey(int key);
    bool UseRareKey(int key);

    // Equipment, which all fighters share. An item whose instance code is missing or taken gets a new one.
    EquipSaveData AddNewEquipData(const EquipData& data, bool autoSave);
    std::optional<EquipSaveData> AddNewEquipData(EquipType type, int level, bool autoSave);
    void RemoveEuipData(const EquipData* data);
    std::optional<EquipSaveData> LevelUpEquipData(std::string_view instanceCode, int addLevel, int remainExp);
    void EquippingEquipItem(const EquipData& data);
    void UnEquippingEquipItem(const EquipData& data);
    bool IsOwnEquip(std::string_view instanceCode) const;
    bool IsEquipped(std::string_view instanceCode) const;
    bool IsInstanceCodeTaken(std::string_view instanceCode) const;

    // Items that are no longer in the catalogue are left out of these, and stay in the profile.
    std::vector<EquipData> CopiedOwnEquipDataList() const;
    std::vector<EquipData> CurrentEquippedList() const;
    std::map<EquipType, EquipData> CurrentEquipDictionary() const;

private:
    void OnCreate() override;
    std::optional<PlayerData> ReadProfile();
    bool MoveUnreadableProfileAside();
    void Gain(int& held, int amount, std::string_view name);
    bool SpendMoney(int& held, int amount, std::string_view name);
    bool SpendKeys(int& held, int amount, std::string_view name);
    bool Spend(int& held, int amount);
    void LogUnknownItems() const;
    EquipSaveData AddToInventory(EquipData item, bool autoSave);

    std::filesystem::path _dataPath;
    PlayerData _playerData;
    bool _isUnreadableProfileInPlace = false;
};

}  // namespace thicket
