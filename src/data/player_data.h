// The player's profile as it is saved.
#pragma once

#include <string>
#include <vector>

#include "core/ordered_map.h"
#include "core/streams/data_form.h"
#include "core/streams/saved_member.h"

namespace thicket {

class DataController;
struct EquipData;

// Must be a fighter that the tables know, or a saved new profile would fail IsUsable on its next
// load.
constexpr std::string_view kStartingCharacterId = "1001";

// A profile is usable while all three levels are from 1 to 30, so the defaults are the lowest that
// pass.
struct CharacterLevelArgs {
    int level = 1;
    int wp1Level = 1;
    int wp2Level = 1;
    int wp1Exp = 0;
    int wp2Exp = 0;

    static constexpr std::string_view kClassName = "CharacterLevelArgs";
    static constexpr auto Members() {
        return std::tuple{
            SavedMember("level", &CharacterLevelArgs::level),
            SavedMember("wp1Level", &CharacterLevelArgs::wp1Level),
            SavedMember("wp2Level", &CharacterLevelArgs::wp2Level),
            SavedMember("wp1Exp", &CharacterLevelArgs::wp1Exp),
            SavedMember("wp2Exp", &CharacterLevelArgs::wp2Exp),
        };
    }
};

// An owned item. The rest of it comes from the catalogue.
struct EquipSaveData {
    EquipSaveData() = default;
    explicit EquipSaveData(const EquipData& item);

    std::string number;
    std::string instanceCode;
    int level = 1;
    // A value outside 0 to 1,000,000,000 makes the whole profile unusable.
    int exp = 0;

    static constexpr std::string_view kClassName = "EquipSaveData";
    static constexpr auto Members() {
        return std::tuple{
            SavedMember("number", &EquipSaveData::number),
            SavedMember("instanceCode", &EquipSaveData::instanceCode),
            SavedMember("level", &EquipSaveData::level),
            SavedMember("exp", &EquipSaveData::exp),
        };
    }
};

struct PlayerData : DataForm {
    // One fighter at level 1 with no cards, no currency, no items and an empty nickname.
    static PlayerData NewProfile();

    // Whether the game can run on it with these tables.
    bool IsUsable(const DataController& tables) const;

    // While it is empty, PlayerManager saves the profile each time it is created.
    std::string nickname;
    std::string ID;
    int level = 0;
    int rank = 0;
    // Must be a key of ownCharacterDictionary.
    std::string selectCharacterID;
    // Keyed by the character's number in the tables.
    OrderedMap<CharacterLevelArgs> ownCharacterDictionary;
    // Holds the same keys as ownCharacterDictionary, with counts of 0 or more.
    OrderedMap<int> characterCardDictionary;
    // None of the four currencies may be below 0; PlayerManager's Spend keeps to this by refusing
    // what the player cannot pay.
    int gold = 0;
    int gem = 0;
    int normalKey = 0;
    int rareKey = 0;
    std::vector<EquipSaveData> equippedList;  // Each also has its entry in ownEquipList.
    std::vector<EquipSaveData> ownEquipList;

    static constexpr std::string_view kClassName = "PlayerData";
    // Pairs each saved name with its field. A new field also needs an entry here to be listed as
    // saved.
    static constexpr auto Members() {
        return std::tuple{
            SavedMember("nickname", &PlayerData::nickname),
            SavedMember("ID", &PlayerData::ID),
            SavedMember("level", &PlayerData::level),
            SavedMember("rank", &PlayerData::rank),
            SavedMember("selectCharacterID", &PlayerData::selectCharacterID),
            SavedMember("ownCharacterDictionary", &PlayerData::ownCharacterDictionary),
            SavedMember("characterCardDictionary", &PlayerData::characterCardDictionary),
            SavedMember("gold", &PlayerData::gold),
            SavedMember("gem", &PlayerData::gem),
            SavedMember("normalKey", &PlayerData::normalKey),
            SavedMember("rareKey", &PlayerData::rareKey),
            SavedMember("equippedList", &PlayerData::equippedList),
            SavedMember("ownEquipList", &PlayerData::ownEquipList),
        };
    }
};

}  // namespace thicket
