/*
 * Converts second counts, shifts dates and delays an action by game time. Years and months go
 * through PlusMonths, because months differ in length, while the fixed units add seconds or ticks
 * directly. AfterGameTime is a coroutine that counts down frame by frame.
 */
#include "core/functions/times.h"

#include <algorithm>
#include <charconv>

#include "core/time_controller.h"
#include "platform/format.h"

namespace thicket::Function {
namespace {

DateTime PlusMonths(DateTime date, int count) {
    namespace chrono = std::chrono;
    // Adding months carries over the year's end, and the last day caps the old one: 31 January
    // plus 1 month gives 28 or 29 February.
    const auto last = (chrono::year(date.Year()) / date.Month() + chrono::months(count)) / chrono::last;
    const auto asInt = [](auto part) { return static_cast<int>(static_cast<unsigned>(part)); };
    const DateTime day = DateTime::Of(static_cast<int>(last.year()), asInt(last.month()),
                                      std::min(date.Day(), asInt(last.day())));
    return {day.ticks + date.ticks % DateTime::kTicksPerDay};
}

}  // namespace

FullTime SecToFullTime(std::string_view seconds) {
    int number = 0;
    const auto [end, error] = std::from_chars(seconds.begin(), seconds.end(), number);
    // Parsing stops at the first character that does not fit, so "12s" yields 12 without an error
    // and only the check on the end rejects it.
    if (error == std::errc() && end == seconds.end()) return SecToFullTime(number);
    throw std::invalid_argument(Format("\"{}\" is not a number of seconds", seconds));
}

FullTime SecToFullTime(TimeSpan span) {
    // The cast cuts toward zero, so 59.9 becomes 59.
    return SecToFullTime(std::chrono::duration_cast<std::chrono::duration<int>>(span).count());
}

TimeSpan GetFlowTime(DateTime front, DateTime back) {
    return TimeSpan(static_cast<double>(back.ticks - front.ticks) / DateTime::kTicksPerSecond);
}

DateTime AddedTime(DateTime date, int value, TimeType unit) {
    switch (unit) {
        case TimeType::Year: return PlusMonths(date, value * 12);
        case TimeType::Month: return PlusMonths(date, value);
        // The double factor keeps large counts from overflowing: 30'000 days are 2'592'000'000
        // seconds, beyond a 32-bit int.
        case TimeType::Date: return date.PlusSeconds(value * 86'400.0);
        case TimeType::Hour: return date.PlusSeconds(value * 3'600.0);
        case TimeType::Min: return date.PlusSeconds(value * 60.0);
        case TimeType::Sec: return date.PlusSeconds(value);
        case TimeType::Milisec: return {date.ticks + value * (DateTime::kTicksPerSecond / 1000)};
    }
    return date;
}

Sequence AfterGameTime(float seconds, std::function<void()> action) {
    // Zero or less calls the action without waiting for a frame.
    while (seconds > 0) {
        co_await NextFrame();
        seconds -= TimeController::Instance().ObjectDeltaTime();
    }
    action();
}

}  // namespace thicket::Function
