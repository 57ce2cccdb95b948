/*
 * Checks the local time that DateTime gives by switching the process to a zone of known offset and
 * comparing with universal time worked out from the system clock.
 */
#include "platform/services/calendar.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace thicket {
namespace {

namespace chrono = std::chrono;

// Seconds from the universal time now to the time of the zone that TZ names.
double OffsetOfZone(const char* zone) {
    setenv("TZ", zone, 1);
    tzset();
    const DateTime local = DateTime::FromSystemClock();
    const auto now = chrono::system_clock::now();
    const auto today = chrono::floor<chrono::days>(now);
    const chrono::year_month_day date(today);
    const DateTime universal =
        DateTime::Of(static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                     static_cast<unsigned>(date.day()))
            .PlusSeconds(chrono::duration<double>(now - today).count());
    return static_cast<double>(local.ticks - universal.ticks) / DateTime::kTicksPerSecond;
}

TEST(Calendar, TheSystemClockGivesTheTimeOfTheLocalZone) {
    const char* const zone = std::getenv("TZ");
    // Copied, since the pointer from getenv may go stale once setenv changes the variable.
    const std::optional<std::string> saved =
        zone != nullptr ? std::optional<std::string>(zone) : std::nullopt;
    EXPECT_NEAR(OffsetOfZone("UTC0"), 0, 1);
    // The offset in a TZ string is what must be added to reach universal time, so -9 means nine
    // hours ahead, 32400 seconds. The tolerance covers the moment between the two clock readings.
    EXPECT_NEAR(OffsetOfZone("KST-9"), 9 * 3600, 1);
    saved ? setenv("TZ", saved->c_str(), 1) : unsetenv("TZ");
    tzset();
}

}  // namespace
}  // namespace thicket
