/*
 * Answers from the engine's setup and converts window pixels to screen units.
 */
#include "platform/services/device.h"

#include "platform/engine.h"

namespace thicket {

SystemLanguage Device::Language() {
    return Engine::Current().Setup().language;
}

const std::filesystem::path& Device::DataFolder() {
    return Engine::Current().Setup().dataFolder;
}

void Device::Quit() {
    Engine::Current().Quit();
}

Vector2 Screen::Size() {
    const Vector2 pixels = Engine::Current().Setup().windowPixels;
    // The width follows the window's shape: 1920 by 1080 pixels give 1280 by 720 units, at 1.5
    // pixels each.
    return {pixels.x * kHeight / pixels.y, kHeight};
}

float Screen::PixelsPerUnit() {
    return Engine::Current().Setup().windowPixels.y / kHeight;
}

}  // namespace thicket
