// The real game, started as a player starts it, for tests that go through its screens by touch.
#pragma once

#include "core/enums.h"
#include "support/engine_test.h"

namespace thicket {

class LobbyTest : public EngineTest {
protected:
    // Through the loading scene, until the curtain has opened on the main menu.
    void StartAndWaitForMenu();

    // The same, and gives a nickname when asked for one.
    void EnterMenu();

    // A finger on each, and both lifted in the same frame.
    void TapTogether(std::string_view first, std::string_view second);

    static SceneIndex ActiveScene();
    static const std::string& TextOf(std::string_view path);
};

}  // namespace thicket
