// Dates, spans of time, and waiting on game time.
#pragma once

#include <chrono>
#include <functional>
#include <string_view>

#include "core/function.h"
#include "platform/services/calendar.h"

namespace thicket {

enum class TimeType { Year, Month, Date, Hour, Min, Sec, Milisec };  // A Date is a day.

using TimeSpan = std::chrono::duration<double>;

namespace Function {

FullTime SecToFullTime(std::string_view seconds);  // Throws unless it is a whole number.
FullTime SecToFullTime(TimeSpan span);

TimeSpan GetFlowTime(DateTime front, DateTime back);  // From `front` to `back`.

// A day that the new month lacks becomes that month's last.
DateTime AddedTime(DateTime date, int value, TimeType unit);

// Calls the action once that much game time has passed, so a pause holds it up.
Sequence AfterGameTime(float seconds, std::function<void()> action);

}  // namespace Function
}  // namespace thicket
