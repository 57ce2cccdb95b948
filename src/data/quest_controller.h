// The service that holds the quest table and today's record. The record is saved after every change, and is
// renewed only at start-up.
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "core/singleton.h"
#include "data/daily_quest_data.h"
#include "data/quest_data.h"
#include "platform/storage/files.h"

namespace thicket {

class QuestController final : public Singleton<QuestController> {
public:
    void RecordDailyQuestData(DailyRecordType type, int value);
    int GetRecordData(DailyRecordType type) const;

    const QuestData* GetQuestDataForKey(std::string_view idx) const;  // Null when there is none.
    const OrderedMap<bool>& GetDailyQuests() const { return _dailyQuestData.todaysQuestDictionary; }
    const std::vector<int>& GetReceivedQuestReward() const { return _dailyQuestData.receiveQuestRewardList; }
    void AddClearQuest(std::string_view questIndex);
    void ReceiveQuestReward(int idx);

private:
    void OnCreate() override;
    void LoadQuestTable();
    bool IsUsable(const DailyQuestData& record) const;
    DailyQuestData DrawNewDay() const;
    std::vector<std::string> QuestsOfGroup(char group, std::size_t needed) const;
    void Save(Durability durability) const;

    OrderedMap<QuestData> _questDictionary;
    std::filesystem::path _dataPath;
    DailyQuestData _dailyQuestData;
};

}  // namespace thicket
