/*
 * Keeps the daily quests: it loads the quest table, then resumes today's saved record or draws
 * five new quests. The table must be loaded first, since both the check of a saved record and the
 * draw look quests up in it. During play, events raise counters in the record, while cleared
 * quests and received milestones are marked in it, and each change writes the whole record to
 * disk. The date is compared only at creation, so a session that runs past midnight keeps its
 * quests.
 */
#include "data/quest_controller.h"

#include <algorithm>

#include "core/streams/binary_stream.h"
#include "core/streams/csv_stream.h"
#include "data/amounts.h"
#include "platform/services/device.h"
#include "platform/services/random.h"

namespace thicket {
namespace {

constexpr std::string_view kQuestTable = "QuestDatas";
constexpr std::string_view kDailyFile = "DailyData";
// Milestones are numbered from 0, so the valid ones are 0, 1 and 2.
constexpr int kMilestoneCount = 3;

using Counter = int DailyQuestData::*;

// Null for Point, which is not counted.
Counter CounterOf(DailyRecordType type) {
    // Pointers to members let recording and reading share this one mapping. A new counter needs a
    // case here and a place in the minimum taken by IsUsable.
    switch (type) {
        case DailyRecordType::ClearQuest: return &DailyQuestData::clearQuest;
        case DailyRecordType::Kill: return &DailyQuestData::kill;
        case DailyRecordType::Play: return &DailyQuestData::play;
        case DailyRecordType::Damage: return &DailyQuestData::damage;
        case DailyRecordType::LiveTime: return &DailyQuestData::liveTime;
        case DailyRecordType::Gold: return &DailyQuestData::gold;
        case DailyRecordType::Win: return &DailyQuestData::win;
        default: return nullptr;
    }
}

// Two different positions in a list of at least two.
std::pair<int, int> DrawTwoOf(int size) {
    const int first = Random::Range(0, size);
    const int middle = (size - 1) / 2;
    // The second draw is taken wholly from one side of the first, so the two cannot meet. Range
    // leaves out its upper end: with a size of 5 the middle is 2, so a first of 1 draws from 2 to
    // 4, and a first of 4 draws 0 or 1.
    return {first, first <= middle ? Random::Range(first + 1, size) : Random::Range(0, middle)};
}

}  // namespace

void QuestController::OnCreate() {
    _dataPath = Device::DataFolder();
    LoadQuestTable();

    const auto saved = BinaryStream::Load<DailyQuestData>(_dataPath, kDailyFile);
    const bool isUsable = saved && IsUsable(*saved);
    if (isUsable && saved->lastRecordTime.IsSameDayAs(Calendar::Now())) {
        _dailyQuestData = *saved;
    } else {
        // The log tells a good record of another day from one that is absent or failed the check.
        Log::Write(LogLevel::Info, isUsable ? "BRAND NEW DAY" : "data null");
        _dailyQuestData = DrawNewDay();
    }
    // Saving a fresh draw at once means that a restart on the same day finds the same quests.
    Save(Durability::PowerLoss);
}

void QuestController::LoadQuestTable() {
    for (const auto& [key, row] : CSVStream::ReadTable(kQuestTable)) {
        const QuestData quest(row);
        // Add refuses a number it already holds, so a duplicate row is reported instead of being
        // dropped in silence.
        if (!_questDictionary.Add(quest.number, quest)) row.Fail("Number", "two rows have this number");
    }
}

bool QuestController::IsUsable(const DailyQuestData& record) const {
    const auto isKnown = [this](const auto& quest) { return _questDictionary.Contains(quest.first); };
    const auto isMilestone = [](int idx) { return idx >= 0 && idx < kMilestoneCount; };
    // One minimum tests all seven counters: a single -1 among them rejects the record.
    const int lowestCounter = std::min({record.clearQuest, record.kill, record.play, record.damage,
                                        record.liveTime, record.gold, record.win});
    // One bad entry rejects the whole record, counters included, and a new day is drawn. An empty
    // reward list passes, but an empty quest list does not.
    return lowestCounter >= 0 && !record.todaysQuestDictionary.empty() &&
           std::ranges::all_of(record.todaysQuestDictionary, isKnown) &&
           std::ranges::all_of(record.receiveQuestRewardList, isMilestone);
}

DailyQuestData QuestController::DrawNewDay() const {
    DailyQuestData record;
    record.lastRecordTime = Calendar::Now();

    // DrawTwoOf needs at least two entries, hence the 2.
    const auto firstGroup = QuestsOfGroup('1', 2);
    const auto [first, second] = DrawTwoOf(static_cast<int>(firstGroup.size()));
    for (const int position : {first, second}) record.todaysQuestDictionary.Add(firstGroup[position], false);
    // Each number belongs to one group only, so these three picks cannot repeat each other or the
    // first two.
    for (const char group : {'2', '3', '4'}) {
        const auto quests = QuestsOfGroup(group, 1);
        record.todaysQuestDictionary.Add(Random::Pick(quests), false);
    }
    return record;
}

std::vector<std::string> QuestController::QuestsOfGroup(char group, std::size_t needed) const {
    std::vector<std::string> numbers;
    for (const auto& [number, quest] : _questDictionary) {
        // The size is tested before the second character is read. A number such as "Q31" falls in
        // group '3'.
        if (number.size() > 1 && number[1] == group) numbers.push_back(number);
    }
    if (numbers.size() < needed) FailTable(kQuestTable, Format("group {} has too few quests", group));
    return numbers;
}

void QuestController::RecordDailyQuestData(DailyRecordType type, int value) {
    // Point has no counter, so nothing is added for it, though the record is still saved.
    if (const Counter counter = CounterOf(type)) AddCapped(_dailyQuestData.*counter, value);

    // Hits and kills come several to a frame, and waiting for the disk would cost each about a millisecond.
    const bool isInFight = type == DailyRecordType::Damage || type == DailyRecordType::Kill;
    Save(isInFight ? Durability::Crash : Durability::PowerLoss);
}

int QuestController::GetRecordData(DailyRecordType type) const {
    const Counter counter = CounterOf(type);
    return counter != nullptr ? _dailyQuestData.*counter : 0;
}

const QuestData* QuestController::GetQuestDataForKey(std::string_view idx) const {
    return _questDictionary.Find(idx);
}

void QuestController::AddClearQuest(std::string_view questIndex) {
    OrderedMap<bool>& quests = _dailyQuestData.todaysQuestDictionary;
    // Add does nothing to a quest already listed, so its flag is set through At. Clearing the same
    // quest twice leaves the same result.
    if (!quests.Add(questIndex, true)) quests.At(questIndex) = true;
    Save(Durability::PowerLoss);
}

// `idx` must be 0, 1 or 2. It is stored unchecked, and IsUsable would turn down the whole record
// at the next start for any other value.
void QuestController::ReceiveQuestReward(int idx) {
    _dailyQuestData.receiveQuestRewardList.push_back(idx);
    Save(Durability::PowerLoss);
}

void QuestController::Save(Durability durability) const {
    BinaryStream::Save(_dailyQuestData, _dataPath, kDailyFile, durability);
}

}  // namespace thicket
