#include "support/lobby_test.h"

#include "content/scenes.h"
#include "platform/scene/scenes.h"
#include "platform/ui/text.h"

namespace thicket {

void LobbyTest::StartAndWaitForMenu() {
    StartGame();
    RunUntil([] { return ActiveScene() == SceneIndex::MainMenu; });
    RunFor(1);
}

void LobbyTest::EnterMenu() {
    StartAndWaitForMenu();
    if (Find("NicknameField") == nullptr) return;
    Type("Robin");
    Press(Key::Enter);
}

void LobbyTest::TapTogether(std::string_view first, std::string_view second) {
    const Vector2 points[] = {CenterOf(Element(first)), CenterOf(Element(second))};
    for (const int finger : {0, 1}) InputFeed::FingerDown(finger, points[finger]);
    RunFrames();
    for (const int finger : {0, 1}) InputFeed::FingerUp(finger, points[finger]);
    RunFrames(2);
}

SceneIndex LobbyTest::ActiveScene() {
    return static_cast<SceneIndex>(Scenes::ActiveIndex());
}

const std::string& LobbyTest::TextOf(std::string_view path) {
    return Element(path).Get<Text>().text;
}

}  // namespace thicket
