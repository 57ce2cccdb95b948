#include "playtest/routes.h"

#include "content/scenes.h"
#include "match/game_scene.h"
#include "platform/scene/scenes.h"

namespace thicket {

SceneIndex CurrentScene() {
    return static_cast<SceneIndex>(Scenes::ActiveIndex());
}

void WaitForScene(Fingers& fingers, SceneIndex scene) {
    constexpr float kCurtainSeconds = 1.2f;
    fingers.RunUntil([scene] { return CurrentScene() == scene; });
    fingers.RunFor(kCurtainSeconds);
}

void LaunchToMainMenu(Fingers& fingers) {
    StartGame();
    ReachMainMenu(fingers);
}

void ReachMainMenu(Fingers& fingers) {
    WaitForScene(fingers, SceneIndex::MainMenu);
    if (Fingers::Find("NicknameField") == nullptr) return;
    fingers.Tap("NicknameField");
    fingers.Type("Bramble");
    fingers.Press(Key::Enter);
}

void ChooseNextFighter(Fingers& fingers) {
    fingers.Tap("Fighters");
    WaitForScene(fingers, SceneIndex::CharacterSelect);
    fingers.Tap("NextFighter");
    fingers.RunFor(3);
    fingers.Tap("Select");
    WaitForScene(fingers, SceneIndex::MainMenu);
}

void EnterMatch(Fingers& fingers, const MapChoice& map) {
    fingers.Tap(map.button);
    fingers.Tap("Play");
    WaitForScene(fingers, map.scene);
}

void WaitForPlay(Fingers& fingers) {
    fingers.RunUntil(GameScene::IsPlayGame);
}

}  // namespace thicket
