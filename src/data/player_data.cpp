/*
 * Makes the starting profile and decides whether a loaded one fits the data tables. The checks
 * cover currencies, fighters and items, and one failure rejects the whole profile, which
 * PlayerManager then replaces with a new one.
 */
#include "data/player_data.h"

#include <algorithm>

#include "data/data_controller.h"
#include "data/levels.h"

namespace thicket {
namespace {

// Far more than any level needs, and leaves room for what a feeding adds to it.
constexpr int kMostExp = 1'000'000'000;

bool AreFightersUsable(const PlayerData& profile, const DataController& tables) {
    const auto isUsable = [&](const auto& entry) {
        const auto& [id, levels] = entry;
        const int* cards = profile.characterCardDictionary.Find(id);
        return tables.HasCharacter(id) && cards != nullptr && *cards >= 0 && IsValidLevel(levels.level) &&
               IsValidLevel(levels.wp1Level) && IsValidLevel(levels.wp2Level);
    };
    // Each owned fighter must have a card entry and both maps must be the same size, so no card
    // entry can belong to a fighter that is not owned.
    return profile.ownCharacterDictionary.Contains(profile.selectCharacterID) &&
           profile.characterCardDictionary.size() == profile.ownCharacterDictionary.size() &&
           std::ranges::all_of(profile.ownCharacterDictionary, isUsable);
}

// An item that has left the catalogue is no fault of the profile.
bool AreItemsUsable(const std::vector<EquipSaveData>& items) {
    return std::ranges::all_of(items, [](const EquipSaveData& item) {
        return IsValidLevel(item.level) && item.exp >= 0 && item.exp <= kMostExp;
    });
}

}  // namespace

EquipSaveData::EquipSaveData(const EquipData& item)
    : number(item.number), instanceCode(item.instanceCode), level(item.level), exp(item.exp) {}

PlayerData PlayerData::NewProfile() {
    PlayerData profile;
    profile.selectCharacterID = kStartingCharacterId;
    profile.ownCharacterDictionary.Add(kStartingCharacterId, {});
    // IsUsable wants a card entry for each owned fighter, even at 0.
    profile.characterCardDictionary.Add(kStartingCharacterId, 0);
    return profile;
}

bool PlayerData::IsUsable(const DataController& tables) const {
    // The smallest of the four decides: gold 500 with gem -1 gives -1 and is refused.
    return std::min({gold, gem, normalKey, rareKey}) >= 0 && AreFightersUsable(*this, tables) &&
           AreItemsUsable(ownEquipList) && AreItemsUsable(equippedList);
}

}  // namespace thicket
