// A fresh engine with the shipped assets, an empty data folder, a calendar to set and a log to read.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/scene/scene_object.h"
#include "playtest/fingers.h"
#include "playtest/temporary_folder.h"

namespace thicket {

class EngineTest : public testing::Test, public Fingers {
protected:
    EngineTest();
    void TearDown() override;

    // Like closing the game and opening it again: a new engine from `setup`, on the same data folder.
    void Restart();

    // The test fails on any fault, or fatal error, that it has not taken with these.
    int TakeFaults();
    std::string TakeFatalMessage();

    // How many lines hold the text.
    int CountLogged(std::string_view text, std::optional<LogLevel> level = {}) const;

    // From the next Restart on, the engine reads a copy of the assets in which this file has this content.
    void ReplaceAsset(std::string_view asset, std::string_view content);

    // The name of the sprite that the image there shows, or "" where none shows.
    static std::string PictureAt(std::string_view path);

    DateTime now = DateTime::Of(2026, 3, 3, 14, 5, 9);
    std::vector<std::pair<LogLevel, std::string>> log;
    TemporaryFolder folder;
    EngineSetup setup;
    std::optional<Engine> engine;

private:
    void ExpectNoFaults();

    int _faultsTaken = 0;
    bool _isFatalTaken = false;
};

MATCHER_P2(IsNear, expected, tolerance, "") {
    return Distance(arg, expected) <= tolerance;
}

}  // namespace thicket

namespace glm {

void PrintTo(const vec2& vector, std::ostream* out);
void PrintTo(const vec3& vector, std::ostream* out);

}  // namespace glm
