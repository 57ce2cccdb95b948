// What the game may know and ask of the machine that it runs on.
#pragma once

#include <cstdint>
#include <filesystem>

#include "platform/math.h"

namespace thicket {

// The numbers are stored in the options file.
enum class SystemLanguage : std::int32_t {
    Other = 0,
    Chinese = 6,
    English = 10,
    Japanese = 22,
    Korean = 23,
    Russian = 30,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
};

namespace Device {

SystemLanguage Language();
const std::filesystem::path& DataFolder();  // Private to the game; the saves live here.
void Quit();

}  // namespace Device

// The screen in screen units: always 720 high, with the origin at its bottom left.
namespace Screen {

constexpr float kHeight = 720;

Vector2 Size();
float PixelsPerUnit();

}  // namespace Screen
}  // namespace thicket
