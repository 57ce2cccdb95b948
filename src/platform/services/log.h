// The game's log.
#pragma once

#include <string_view>

#include "platform/format.h"

namespace thicket {

enum class LogLevel { Info, Warning, Error };

// Where lines go unless the engine is given another place: the standard error stream.
void WriteToConsole(LogLevel level, std::string_view line);

namespace Log {

void Write(LogLevel level, std::string_view line);

template <class... Args>
void Info(FormatText<Args...> text, Args&&... args) {
    Write(LogLevel::Info, Format(text, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(FormatText<Args...> text, Args&&... args) {
    Write(LogLevel::Warning, Format(text, std::forward<Args>(args)...));
}

template <class... Args>
void Error(FormatText<Args...> text, Args&&... args) {
    Write(LogLevel::Error, Format(text, std::forward<Args>(args)...));
}

}  // namespace Log
}  // namespace thicket
