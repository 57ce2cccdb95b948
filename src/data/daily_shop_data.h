// The shop's offers of one calendar day, and which of them are bought.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/streams/data_form.h"
#include "core/streams/saved_member.h"
#include "platform/services/calendar.h"

namespace thicket {

struct DailyShopData : DataForm {
    void SetDailyCharacterCards(const std::vector<std::string>& list) {
        for (std::size_t slot = 0; slot < todayCharCards.size(); ++slot) todayCharCards[slot] = list.at(slot);
    }

    DateTime lastRecordTime;
    std::array<bool, 4> todayBuys{};            // The shop's own first offer, then the three cards.
    std::array<std::string, 3> todayCharCards;  // Character ids.

    static constexpr std::string_view kClassName = "DailyShopData";
    static constexpr auto Members() {
        return std::tuple{
            SavedMember("lastRecordTime", &DailyShopData::lastRecordTime),
            SavedMember("todayBuys", &DailyShopData::todayBuys),
            SavedMember("todayCharCards", &DailyShopData::todayCharCards),
        };
    }
};

}  // namespace thicket
