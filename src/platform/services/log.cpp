#include "platform/services/log.h"

#include <cstdio>

#include "platform/engine.h"

namespace thicket {

void WriteToConsole(LogLevel level, std::string_view line) {
    const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    // Not fmt::print, which throws when the stream is closed or its disk is full.
    std::fputs(Format("{}{}\n", prefix, line).c_str(), stderr);
}

void Log::Write(LogLevel level, std::string_view line) {
    if (Engine::Exists()) {
        Engine::Current().Setup().log(level, line);
    } else {
        WriteToConsole(level, line);
    }
}

}  // namespace thicket
