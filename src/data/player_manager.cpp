// Loading and saving the profile, and its currencies.
#include "data/player_manager.h"

#include "core/streams/binary_stream.h"
#include "data/amounts.h"
#include "data/data_controller.h"
#include "data/quest_controller.h"
#include "platform/fault.h"

namespace thicket {
namespace {

constexpr std::string_view kProfileFile = "playerInfo.dat";

std::optional<std::string> ReadProfileBytes(const std::filesystem::path& path) {
    try {
        return Files::Read(path, BinaryStream::kLargestSave);
    } catch (const FileError& error) {
        // An empty result makes OnCreate start a new profile, whose save would replace the file. A
        // read error therefore stops the game instead.
        throw FatalError(Format("the saved profile is left as it is: {}", error.what()));
    }
}

}  // namespace

void PlayerManager::OnCreate() {
    // Held against half-read tables, a sound profile would be judged unreadable.
    if (!DataController::Instance().AreTablesLoaded()) throw FatalError("the profile needs the data tables");

    _dataPath = Device::DataFolder();
    _playerData = ReadProfile().value_or(PlayerData::NewProfile());
    LogUnknownItems();
    // A new profile has an empty nickname and is written at once; one loaded with a nickname is
    // not.
    if (_playerData.nickname.empty()) SaveData();
}

// Empty means either that there is no saved profile or that it cannot be used. The second case
// sets the flag, so that the first save moves the old file away before writing.
std::optional<PlayerData> PlayerManager::ReadProfile() {
    const auto bytes = ReadProfileBytes(_dataPath / kProfileFile);
    if (!bytes) return std::nullopt;
    auto profile = BinaryStream::Deserialize<PlayerData>(*bytes);
    // Bytes that decode are not enough: a fighter at level 31 still fails IsUsable.
    if (profile && profile->IsUsable(DataController::Instance())) return profile;
    _isUnreadableProfileInPlace = true;
    return std::nullopt;
}

// If the unreadable file cannot be moved, nothing is written and the changes stay in memory.
void PlayerManager::SaveData() {
    if (_isUnreadableProfileInPlace && !MoveUnreadableProfileAside()) return;
    if (BinaryStream::Save(_playerData, _dataPath, kProfileFile)) Log::Info("Save PlayerData");
}

bool PlayerManager::MoveUnreadableProfileAside() {
    try {
        const auto kept = Files::MoveAside(_dataPath / kProfileFile, ".bad");
        Log::Error("The profile is unreadable and was moved to {}", kept.string());
        // Cleared once the move has worked; after a failure it stays set and the next save tries
        // again.
        _isUnreadableProfileInPlace = false;
        return true;
    } catch (const FileError& error) {
        Log::Error("Save failed: {}", error.what());
        return false;
    }
}

void PlayerManager::SetNickName(std::string_view nickname) {
    _playerData.nickname = nickname;
    SaveData();
}

PlayerInfoArgs PlayerManager::InfoArgs() const {
    const PlayerData& data = _playerData;
    return {data.nickname, data.rank, data.level, data.gold, data.gem, data.normalKey, data.rareKey};
}

void PlayerManager::GetGold(int gold) {
    Gain(_playerData.gold, gold, "골드");
    // The quest is given the amount passed in, not the change in the held gold.
    QuestController::Instance().RecordDailyQuestData(DailyRecordType::Gold, gold);
    SaveData();
}

void PlayerManager::GetGem(int gem) {
    Gain(_playerData.gem, gem, "젬");
    SaveData();
}

void PlayerManager::GetNormalKey(int key) {
    Gain(_playerData.normalKey, key, "일반 키");
    SaveData();
}

void PlayerManager::GetRareKey(int key) {
    Gain(_playerData.rareKey, key, "레어 키");
    SaveData();
}

bool PlayerManager::UseGold(int gold) {
    return SpendMoney(_playerData.gold, gold, "골드");
}

bool PlayerManager::UseGem(int gem) {
    return SpendMoney(_playerData.gem, gem, "젬");
}

bool PlayerManager::UseNormalKey(int key) {
    return SpendKeys(_playerData.normalKey, key, "일반 키");
}

bool PlayerManager::UseRareKey(int key) {
    return SpendKeys(_playerData.rareKey, key, "레어 키");
}

// Does not save; the callers do so once their other changes are made. Spend, by contrast, saves by
// itself.
void PlayerManager::Gain(int& held, int amount, std::string_view name) {
    AddCapped(held, amount);
    Log::Info("{} 획득 : {}", name, amount);
}

bool PlayerManager::SpendMoney(int& held, int amount, std::string_view name) {
    const bool isPaid = Spend(held, amount);
    // held is read after the payment: spending 30 of 100 logs 70, while a refused payment logs the
    // untouched sum.
    Log::Info("{} {} : {} : {}", name, isPaid ? "사용" : "부족", held, amount);
    return isPaid;
}

bool PlayerManager::SpendKeys(int& held, int amount, std::string_view name) {
    const bool isPaid = Spend(held, amount);
    Log::Info("{} {} - Own: {} Need: {}", name, isPaid ? "사용" : "부족", held, amount);
    return isPaid;
}

// The tables' price of -1 means "not for sale", and must not pay the buyer.
bool PlayerManager::Spend(int& held, int amount) {
    // Without the first test, -1 would pass the second and raise 5 to 6. An amount of 0 counts as
    // paid.
    if (amount < 0 || held < amount) return false;
    held -= amount;
    SaveData();
    return true;
}

}  // namespace thicket
