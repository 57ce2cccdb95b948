// The real game, started as a player starts it, for tests that go through its screens by touch.
#pragma once

#include "playtest/routes.h"
#include "support/data_test.h"

namespace thicket {

class LobbyTest : public DataTest {
protected:
    // Through the loading scene, until the curtain has opened on the main menu.
    void StartAndWaitForMenu();

    // The same, and gives a nickname when asked for one.
    void EnterMenu() { LaunchToMainMenu(*this); }

    // The steps of one finger, of a frame each.
    void Hold(int finger, Vector2 point);
    void Move(int finger, Vector2 point);
    void Lift(int finger, Vector2 point);

    // A finger on each, and both lifted in the same frame.
    void TapTogether(std::string_view first, std::string_view second);

    static const std::string& TextOf(std::string_view path);
    static bool CanPress(std::string_view button);
    static std::string Green(std::string_view text) { return Format("<color=#00FF00FF>{}</color>", text); }
};

}  // namespace thicket
