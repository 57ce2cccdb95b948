// The profile's fighters, their levels and their cards.
#include <algorithm>

#include "data/amounts.h"
#include "data/data_controller.h"
#include "data/levels.h"
#include "data/player_manager.h"
#include "platform/services/log.h"

namespace thicket {
namespace {

// At kMaxLevel the level stays as it is, and the caller is not told that nothing was gained.
void RaiseLevel(int& level) {
    level = std::min(level + 1, kMaxLevel);
}

}  // namespace

// Ownership is not checked here; CharacterSelectScene checks it before calling. With an ID that is
// not owned, CurrentCharacterLevel gives 0 and the weapon record is null.
void PlayerManager::SetCurrentCharacterID(std::string_view charId) {
    _playerData.selectCharacterID = charId;
    SaveData();
}

const CharacterData& PlayerManager::CurrentCharacterData() const {
    return DataController::Instance().GetCharacterForId(CurrentCharacterID());
}

bool PlayerManager::IsOwnCharacter(std::string_view charId) const {
    return _playerData.ownCharacterDictionary.Contains(charId);
}

int PlayerManager::GetCharacterLevel(std::string_view charId) const {
    if (const CharacterLevelArgs* levels = GetCharacterWeaponLevel(charId)) return levels->level;
    Log::Info("Invalid ID : {}", charId);
    return 0;
}

const CharacterLevelArgs* PlayerManager::GetCharacterWeaponLevel(std::string_view charId) const {
    // Points at the record inside the profile, so a later level-up shows through the same pointer.
    return _playerData.ownCharacterDictionary.Find(charId);
}

const CharacterLevelArgs* PlayerManager::GetCurrentCharacterWeaponLevel() const {
    const CharacterLevelArgs* levels = GetCharacterWeaponLevel(CurrentCharacterID());
    if (levels == nullptr) Log::Info("Invalid ID : {}", CurrentCharacterID());
    return levels;
}

const OrderedMap<CharacterLevelArgs>& PlayerManager::OwnCharacterDictionary() const {
    return _playerData.ownCharacterDictionary;
}

void PlayerManager::AddNewCharacter(std::string_view charId, bool autoSave) {
    if (_playerData.ownCharacterDictionary.Add(charId, {})) {
        // The card entry is made together with the fighter, which lets the card methods find one
        // for each fighter added here. A fighter already owned keeps its levels and cards.
        _playerData.characterCardDictionary.Add(charId, 0);
        Log::Info("(AddNewCharacter)GET New Character {}", charId);
    }
    if (autoSave) SaveData();
}

// Takes no payment: the caller spends the cards and gold first. An ID that is not owned returns
// before the save.
void PlayerManager::LevelUpCharacter(std::string_view charId, bool autoSave) {
    CharacterLevelArgs* levels = _playerData.ownCharacterDictionary.Find(charId);
    if (levels == nullptr) {
        Log::Info("Invalid Key : {}", charId);
        return;
    }
    RaiseLevel(levels->level);
    if (autoSave) SaveData();
}

// Raises one weapon of the selected fighter by a level. Types other than the two weapons change no
// level, but the record is still saved and returned.
const CharacterLevelArgs* PlayerManager::LevelUpCurrnetCharacterWeapon(EquipType weaponType) {
    CharacterLevelArgs* levels = _playerData.ownCharacterDictionary.Find(CurrentCharacterID());
    if (levels == nullptr) return nullptr;
    if (weaponType == EquipType::WEAPON1) RaiseLevel(levels->wp1Level);
    if (weaponType == EquipType::WEAPON2) RaiseLevel(levels->wp2Level);
    SaveData();
    return levels;
}

void PlayerManager::AddCharacterCard(std::string_view charId, int count, bool autoSave) {
    const bool unlocks = count != 0 && !IsOwnCharacter(charId);
    // This must come before the search below, as it creates the card entry. Five cards for a new
    // fighter unlock it with 0 cards and then add 4; for an owned one all 5 are added.
    if (unlocks) AddNewCharacter(charId, true);
    if (int* cards = _playerData.characterCardDictionary.Find(charId)) {
        // Widening to 64 bits before the subtraction keeps it from overflowing an int.
        AddCapped(*cards, std::int64_t{count} - (unlocks ? 1 : 0));
    }
    if (autoSave) SaveData();
}

int PlayerManager::GetCharacterCardCount(std::string_view charId) const {
    return _playerData.characterCardDictionary.At(charId);
}

// Tells whether a card entry exists, not whether cards are left: a fighter unlocked by a single
// card has an entry of 0 and still gives true.
bool PlayerManager::IsOwnCharacterCard(std::string_view charId) const {
    for (const auto& [id, cards] : _playerData.characterCardDictionary) Log::Info("{}", id);
    return _playerData.characterCardDictionary.Contains(charId);
}

bool PlayerManager::IsEnoughCard(std::string_view charId, int count) const {
    const int* cards = _playerData.characterCardDictionary.Find(charId);
    if (cards == nullptr) {
        Log::Error("You not have this Card : {}", charId);
        return false;
    }
    if (*cards < count) Log::Info("Card not enough : {} / {}", charId, *cards);
    // Holding exactly `count` is enough.
    return *cards >= count;
}

bool PlayerManager::RemoveCharacterCard(std::string_view charId, int count, bool autoSave) {
    if (!IsEnoughCard(charId, count)) return false;
    // The check above has shown that the entry exists, so At finds it. With 7 cards and a count of
    // 3, -3 is added and 4 remain. The count is widened first because the lowest int has no
    // positive counterpart.
    AddCapped(_playerData.characterCardDictionary.At(charId), -std::int64_t{count});
    if (autoSave) SaveData();
    return true;
}

}  // namespace thicket
