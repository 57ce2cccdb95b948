/*
 * Converts between calendar fields and a single count of ticks. Whole days go through chrono's
 * calendar, and the time of day is plain arithmetic on the remainder.
 */
#include "platform/services/calendar.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include "platform/engine.h"

namespace thicket {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;

chrono::year_month_day DateOf(DateTime moment) {
    return kFirstDay + chrono::days(moment.ticks / DateTime::kTicksPerDay);
}

int SecondOfDay(DateTime moment) {
    return static_cast<int>(moment.ticks % DateTime::kTicksPerDay / DateTime::kTicksPerSecond);
}

}  // namespace

DateTime DateTime::Of(int year, int month, int day, int hour, int minute, int second) {
    const chrono::days days = chrono::sys_days(chrono::year(year) / month / day) - kFirstDay;
    // The second of January of year 1 at 01:02:03 is one day plus 3723 seconds, or 901,230,000,000
    // ticks.
    return {days.count() * kTicksPerDay + ((hour * 60 + minute) * 60 + second) * kTicksPerSecond};
}

DateTime DateTime::FromSystemClock() {
    const auto now = chrono::system_clock::now();
    // The broken-down local time has no fraction of a second, so the clock is floored here and the
    // remainder added back at the end.
    const auto wholeSeconds = chrono::floor<chrono::seconds>(now);
    const std::time_t time = chrono::system_clock::to_time_t(wholeSeconds);
    std::tm local{};
    localtime_r(&time, &local);
    return Of(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
              local.tm_sec)
        .PlusSeconds(chrono::duration<double>(now - wholeSeconds).count());
}

int DateTime::Year() const {
    return static_cast<int>(DateOf(*this).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(DateOf(*this).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(DateOf(*this).day()));
}

int DateTime::Hour() const {
    return SecondOfDay(*this) / 3600;
}

int DateTime::Hour12() const {
    // Hour 0 gives 11 % 12 + 1 = 12, hour 12 also gives 12, and hour 13 gives 1.
    return (Hour() + 11) % 12 + 1;
}

int DateTime::Minute() const {
    return SecondOfDay(*this) / 60 % 60;
}

int DateTime::Second() const {
    return SecondOfDay(*this) % 60;
}

int DateTime::TenThousandths() const {
    // A second has 10,000,000 ticks, so the result runs from 0 to 9999.
    return static_cast<int>(ticks % kTicksPerSecond / 1000);
}

DateTime DateTime::PlusSeconds(double seconds) const {
    // Rounds to the nearest tick; negative seconds go back in time.
    return {ticks + std::llround(seconds * kTicksPerSecond)};
}

DateTime Calendar::Now() {
    return Engine::Current().Setup().calendar();
}

}  // namespace thicket
