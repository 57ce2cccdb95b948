// The local date and time.
#pragma once

#include <compare>
#include <cstdint>

namespace thicket {

// A moment on the local wall clock.
struct DateTime {
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kTicksPerDay = 86'400 * kTicksPerSecond;

    std::int64_t ticks = 0;  // Steps of 100 ns since the start of year 1.

    static DateTime Of(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static DateTime FromSystemClock();

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Hour12() const;  // 1 to 12.
    int Minute() const;
    int Second() const;
    int TenThousandths() const;  // Of the second.

    bool IsSameDayAs(DateTime other) const { return ticks / kTicksPerDay == other.ticks / kTicksPerDay; }
    DateTime PlusSeconds(double seconds) const;
    auto operator<=>(const DateTime&) const = default;
};

namespace Calendar {

// By the calendar that the engine was given.
DateTime Now();

}  // namespace Calendar
}  // namespace thicket
