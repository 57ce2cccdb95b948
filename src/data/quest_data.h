// One row of the quest table: a daily quest, or one of the three milestones.
#pragma once

#include <string>

#include "core/enums.h"
#include "core/streams/data_form.h"

namespace thicket {

class TableRow;

struct QuestData : DataForm {
    explicit QuestData(const TableRow& row);

    std::string number;  // Its second character is its group.
    DailyRecordType target = DailyRecordType::ClearQuest;
    int count = 0;
    int reward = 0;
    ItemType rewardType = ItemType::CharCard;
    std::string localizeCode;
};

}  // namespace thicket
