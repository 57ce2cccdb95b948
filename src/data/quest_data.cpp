/*
 * Turns a row of the quest table into a QuestData, matching its text codes against two lists of
 * enum values.
 */
#include "data/quest_data.h"

#include "core/streams/table.h"
#include "data/table_codes.h"
#include "platform/services/log.h"

namespace thicket {
namespace {

constexpr TableCode<DailyRecordType> kTargetCodes[] = {
    {"Quest", DailyRecordType::ClearQuest}, {"Kill", DailyRecordType::Kill},
    {"Play", DailyRecordType::Play},        {"Damage", DailyRecordType::Damage},
    {"Live", DailyRecordType::LiveTime},    {"Money", DailyRecordType::Gold},
    {"Win", DailyRecordType::Win},          {"Point", DailyRecordType::Point},
};

constexpr TableCode<ItemType> kRewardCodes[] = {
    {"Coin", ItemType::Coin},
    {"CharCard", ItemType::CharCard},
    {"Key1", ItemType::Key1},
};

DailyRecordType ReadTarget(const std::string& code) {
    // The spelling must match exactly. An unknown code is logged and counts as ClearQuest, so the
    // row still loads.
    if (const auto target = ValueOfCode(kTargetCodes, code)) return *target;
    Log::Error("ReCheckType");
    return DailyRecordType::ClearQuest;
}

}  // namespace

// An unknown reward code becomes CharCard without a log entry, unlike an unknown target. A new
// kind of reward therefore needs its code in kRewardCodes first.
QuestData::QuestData(const TableRow& row)
    : number(row.Text("Number")),
      target(ReadTarget(row.Text("Target"))),
      count(row.Int("Count")),
      reward(row.Int("Reward")),
      rewardType(ValueOfCode(kRewardCodes, row.Text("Rewardtype")).value_or(ItemType::CharCard)),
      localizeCode(row.Text("LocalizeCode")) {}

}  // namespace thicket
