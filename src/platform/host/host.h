// What the real program asks the operating system before it starts the engine.
#pragma once

#include <filesystem>

#include "platform/services/device.h"

namespace thicket::Host {

SystemLanguage Language();
std::filesystem::path ProgramFolder();

// Where this user's programs keep their data, or beside the program when there is no such place.
std::filesystem::path UsualDataFolder(const char* programName);

}  // namespace thicket::Host
