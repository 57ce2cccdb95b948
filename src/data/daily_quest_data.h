// What the player did on one day, that day's quests, and the milestones claimed.
#pragma once

#include <vector>

#include "core/ordered_map.h"
#include "core/streams/data_form.h"
#include "core/streams/saved_member.h"
#include "platform/services/calendar.h"

namespace thicket {

// A plain record: it counts nothing itself and holds no rule about when a day ends. A new one has
// every counter at zero, no quests and no claimed rewards.
struct DailyQuestData : DataForm {
    // The counters carry no date of their own, so this time is what ties them to a day.
    DateTime lastRecordTime;
    int clearQuest = 0;
    int kill = 0;
    int play = 0;
    int damage = 0;
    int liveTime = 0;
    int gold = 0;
    int win = 0;
    OrderedMap<bool> todaysQuestDictionary;  // Whether each quest is cleared, in the order drawn.
    // Empty as long as no reward has been claimed.
    std::vector<int> receiveQuestRewardList;

    // Room in the file for later counters.
    int preIntValue01 = 0;
    // The spare counters are already named in Members() and stay zero until used, so a new counter
    // can take one over without changing that list.
    int preIntValue02 = 0;
    int preIntValue03 = 0;
    int preIntValue04 = 0;
    int preIntValue05 = 0;
    int preIntValue06 = 0;
    int preIntValue07 = 0;
    int preIntValue08 = 0;
    int preIntValue09 = 0;
    int preIntValue10 = 0;

    static constexpr std::string_view kClassName = "DailyQuestData";
    // Pairs each field with the name it is saved under. The names are separate strings, so
    // renaming a field does not change its saved name. A new field must be added here as well, or
    // code that walks this list will not see it.
    static constexpr auto Members() {
        return std::tuple{
            SavedMember("lastRecordTime", &DailyQuestData::lastRecordTime),
            SavedMember("clearQuest", &DailyQuestData::clearQuest),
            SavedMember("kill", &DailyQuestData::kill),
            SavedMember("play", &DailyQuestData::play),
            SavedMember("damage", &DailyQuestData::damage),
            SavedMember("liveTime", &DailyQuestData::liveTime),
            SavedMember("gold", &DailyQuestData::gold),
            SavedMember("win", &DailyQuestData::win),
            SavedMember("todaysQuestDictionary", &DailyQuestData::todaysQuestDictionary),
            SavedMember("receiveQuestRewardList", &DailyQuestData::receiveQuestRewardList),
            SavedMember("preIntValue01", &DailyQuestData::preIntValue01),
            SavedMember("preIntValue02", &DailyQuestData::preIntValue02),
            SavedMember("preIntValue03", &DailyQuestData::preIntValue03),
            SavedMember("preIntValue04", &DailyQuestData::preIntValue04),
            SavedMember("preIntValue05", &DailyQuestData::preIntValue05),
            SavedMember("preIntValue06", &DailyQuestData::preIntValue06),
            SavedMember("preIntValue07", &DailyQuestData::preIntValue07),
            SavedMember("preIntValue08", &DailyQuestData::preIntValue08),
            SavedMember("preIntValue09", &DailyQuestData::preIntValue09),
            SavedMember("preIntValue10", &DailyQuestData::preIntValue10),
        };
    }
};

}  // namespace thicket
