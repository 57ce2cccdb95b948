/*
 * Writes the profiles that playtests start from, and looks over the one in play. The three Save
 * functions begin with LoadProfile, which creates the controllers that the rest of their work goes
 * through, so they belong in the save step of PlaytestRun::Prepare, before the game starts.
 * FillBagTo and FindProfileDamage create nothing: they work on the PlayerManager that is already
 * there.
 */
#include "playtest/profiles.h"

#include <algorithm>
#include <array>
#include <set>

#include "data/data_controller.h"
#include "data/player_manager.h"
#include "data/quest_controller.h"

namespace thicket {
namespace {

// All four saves are written, so that the start-up that follows draws no random numbers and a seed gives the
// same match in a new data folder as in a used one.
PlayerManager& LoadProfile() {
    DataController::Create();
    QuestController::Create();
    return PlayerManager::Create();
}

constexpr std::array kGearSlots{EquipType::HELMET, EquipType::ARMOR, EquipType::SHOES, EquipType::ACCESSARY};
constexpr int kItemsPerSlot = 10;

// Adds forty items, numbers 1 to 10 for each of the four slots, then equips the owned ones with
// either of two sprite keys.
void FillInventory(PlayerManager& player) {
    for (const EquipType slot : kGearSlots) {
        for (int number = 1; number <= kItemsPerSlot; ++number) player.AddNewEquipData(slot, number, false);
    }
    for (const EquipData& item : player.CopiedOwnEquipDataList()) {
        if (item.spriteKey == "helmet09" || item.spriteKey == "armor07") player.EquippingEquipItem(item);
    }
}

}  // namespace

void SaveProfileWithFighter(const std::string& fighterId) {
    PlayerManager& player = LoadProfile();
    // Checked before anything is added, so an unknown id throws and does not become the current
    // fighter.
    if (!DataController::Instance().HasCharacter(fighterId)) {
        throw std::runtime_error("no fighter has the id " + fighterId);
    }
    player.AddNewCharacter(fighterId, false);
    player.SetCurrentCharacterID(fighterId);
}

void SaveRichProfile() {
    PlayerManager& player = LoadProfile();
    player.GetGold(48'500);
    player.GetGem(900);
    player.GetNormalKey(42);
    player.GetRareKey(23);
    for (const CharacterData* fighter : DataController::Instance().CharacterDataList()) {
        // A number that ends in 4 gets no cards: 1001 would get 25, 1004 none.
        if (!fighter->number.ends_with('4')) player.AddCharacterCard(fighter->number, 25, false);
    }
    FillInventory(player);
    player.SaveData();

    QuestController& quests = QuestController::Instance();
    quests.RecordDailyQuestData(DailyRecordType::Kill, 40);
    quests.RecordDailyQuestData(DailyRecordType::Play, 10);
    quests.RecordDailyQuestData(DailyRecordType::Damage, 24'000);
    quests.RecordDailyQuestData(DailyRecordType::LiveTime, 900);
}

void SaveProfileWithoutGear() {
    PlayerManager& player = LoadProfile();
    // Gear comes off before it is given away, so that nothing stays equipped that is no longer
    // owned, which FindProfileDamage would report.
    for (const EquipData& item : player.CurrentEquippedList()) player.UnEquippingEquipItem(item);
    for (const EquipData& item : player.CopiedOwnEquipDataList()) player.RemoveEuipData(&item);
}

void FillBagTo(int items) {
    PlayerManager& player = PlayerManager::Instance();
    // Counting starts from what is held, so a bag that already has that many items or more gets
    // nothing.
    const auto held = static_cast<int>(player.CopiedOwnEquipDataList().size());
    for (int item = held; item < items; ++item) {
        // The slot changes with every item and the number after every fourth: item 5 is armor
        // number 2, and item 40 is helmet number 1 again.
        player.AddNewEquipData(kGearSlots[item % kGearSlots.size()],
                               1 + item / kGearSlots.size() % kItemsPerSlot, false);
    }
}

std::vector<std::string> FindProfileDamage() {
    std::vector<std::string> damage;
    const PlayerManager& player = PlayerManager::Instance();
    const PlayerInfoArgs info = player.InfoArgs();
    // The least of the four is negative as soon as one is, so this adds one line however many are.
    if (std::min({info.gold, info.gem, info.normalKey, info.rareKey}) < 0) {
        damage.emplace_back("a currency is negative");
    }

    // Filled by the first loop and read by the second, so the owned items must be gone through
    // before the equipped ones.
    std::set<std::string> codes;
    for (const EquipData& item : player.CopiedOwnEquipDataList()) {
        if (!codes.insert(item.instanceCode).second) {
            damage.push_back("two items share the code " + item.instanceCode);
        }
    }
    for (const EquipData& item : player.CurrentEquippedList()) {
        if (!codes.contains(item.instanceCode)) {
            damage.push_back("equipped but not owned: " + item.instanceCode);
        }
    }
    return damage;
}

}  // namespace thicket
