/*
 * Sends each analytics event once and compares the whole log, so the order of the lines and the
 * parameters within them count too.
 */
#include "core/services/firebase_manager.h"
#include "support/engine_test.h"

namespace thicket {
namespace {

class AnalyticsEvents : public EngineTest {};

TEST_F(AnalyticsEvents, CarryTheirParametersAndATwelveHourStamp) {
    FirebaseManager::EventAppOpen();
    FirebaseManager::EventGameStart("MainPlay_Ice", "1001");
    // Half past midnight is the telling case for a twelve-hour clock: the hour is written as 12
    // and not 00, with no mark for morning or afternoon.
    now = DateTime::Of(2026, 11, 4, 0, 30);
    FirebaseManager::EventNewDateOpen();
    FirebaseManager::EventGameEnd("MainPlay_Ice");
    FirebaseManager::EventPurchase("FREE GOLD_50");

    std::string lines;
    for (const auto& [level, line] : log) lines += line + '\n';
    EXPECT_EQ(lines, R"(App Open
Analytics: app-open
GAME START: MainPlay_Ice : 1001
Analytics: select-content, content=MainPlay_Ice, character=1001, content=2026/03/03-02:05:09
New Date
Analytics: app-open, content=2026/11/04-12:30:00
GAME END
Analytics: select-content, content=MainPlay_Ice, content=2026/11/04-12:30:00
Purchase : FREE GOLD_50
Analytics: purchase, purchase=FREE GOLD_50, content=2026/11/04-12:30:00
)");
}

}  // namespace
}  // namespace thicket
