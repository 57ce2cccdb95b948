/*
 * Drives the game's screens through Fingers: a route taps elements by name and, where the tap
 * changes the scene, waits for the new one before it returns or taps again. WaitForScene is the
 * step that the scene changes share. The routes keep no state of their own, so each relies on the
 * caller to be on the screen that it starts from.
 */
#include "playtest/routes.h"

#include "content/scenes.h"
#include "lobby/equipment/item_box.h"
#include "match/game_scene.h"
#include "platform/scene/scenes.h"
#include "platform/services/device.h"

namespace thicket {

SceneIndex CurrentScene() {
    return static_cast<SceneIndex>(Scenes::ActiveIndex());
}

void WaitForScene(Fingers& fingers, SceneIndex scene) {
    constexpr float kCurtainSeconds = 1.2f;
    fingers.RunUntil([scene] { return CurrentScene() == scene; });
    // The scene is active before its curtain has gone, and a tap needs a clear screen, so this
    // much game time is added.
    fingers.RunFor(kCurtainSeconds);
}

void LaunchToMainMenu(Fingers& fingers) {
    StartGame();
    ReachMainMenu(fingers);
}

void ReachMainMenu(Fingers& fingers) {
    WaitForScene(fingers, SceneIndex::MainMenu);
    // A profile that has a nickname already shows no field, and the route ends here.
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

void GoHome(Fingers& fingers) {
    fingers.Tap("Home");
    WaitForScene(fingers, SceneIndex::MainMenu);
}

void ChooseOffer(Fingers& fingers, const std::string& offer) {
    const Vector2 middle = Screen::Size() / 2.0f;
    const auto distance = [&] { return Fingers::CenterOf(Fingers::Element(offer)).x - middle.x; };
    // On a screen 1280 wide this pulls while the offer is more than 600 from the middle. The
    // distance is measured anew after each pull, and twenty pulls are the limit.
    for (int pulls = 0; std::abs(distance()) > middle.x - 40 && pulls < 20; ++pulls) {
        // The finger moves against the offer's side: an offer off to the right is pulled left by
        // 300.
        fingers.Drag(middle, middle - Vector2(std::copysign(300.0f, distance()), 0), 20);
        fingers.RunFor(2);
    }
    fingers.Tap(offer + "/Buy");
}

void OpenChest(Fingers& fingers, std::string_view button) {
    fingers.Tap(button);
    for (const char* step : {"ChestReward/Box", "ChestReward/Accept"}) {
        fingers.RunFor(1);
        fingers.Tap(step);
    }
}

Vector2 TileAt(std::string_view list, int index) {
    std::vector<ItemBox*> tiles = Fingers::Element(list).FindAllInTree<ItemBox>();
    // Inactive tiles are dropped first, so the index counts just the active ones; an index past
    // the last throws.
    std::erase_if(tiles, [](const ItemBox* tile) { return !tile->IsActive(); });
    return Fingers::CenterOf(tiles.at(index)->Object());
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
