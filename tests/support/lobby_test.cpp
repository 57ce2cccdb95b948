/*
 * Drives the game's screens by touch and reads what they show. Each finger step feeds one event
 * and runs frames, so the game has handled it by the time the call returns.
 */
#include "support/lobby_test.h"

#include "content/scenes.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace thicket {

void LobbyTest::StartAndWaitForMenu() {
    StartGame();
    WaitForScene(*this, SceneIndex::MainMenu);
}

void LobbyTest::Hold(int finger, Vector2 point) {
    InputFeed::FingerDown(finger, point);
    RunFrames();
}

void LobbyTest::Move(int finger, Vector2 point) {
    InputFeed::FingerMove(finger, point);
    RunFrames();
}

void LobbyTest::Lift(int finger, Vector2 point) {
    InputFeed::FingerUp(finger, point);
    RunFrames();
}

void LobbyTest::TapTogether(std::string_view first, std::string_view second) {
    // Both points are taken before a finger lands, so each finger lifts where it went down even if
    // the screen has changed.
    const Vector2 points[] = {CenterOf(Element(first)), CenterOf(Element(second))};
    for (const int finger : {0, 1}) InputFeed::FingerDown(finger, points[finger]);
    RunFrames();
    for (const int finger : {0, 1}) InputFeed::FingerUp(finger, points[finger]);
    RunFrames(2);
}

bool LobbyTest::CanPress(std::string_view button) {
    return Element(button).Get<Button>().interactable;
}

const std::string& LobbyTest::TextOf(std::string_view path) {
    return Element(path).Get<Text>().text;
}

}  // namespace thicket
