// The ways through the game that every kind of playtest takes, by touches alone.
#pragma once

#include <array>
#include <string_view>

#include "core/enums.h"
#include "playtest/fingers.h"

namespace thicket {

struct MapChoice {
    std::string_view name;
    std::string_view button;
    SceneIndex scene;
};

constexpr std::array<MapChoice, 3> kMapChoices{{
    {"forest", "MapForest", SceneIndex::MainPlay_Forest},
    {"ice", "MapIce", SceneIndex::MainPlay_Ice},
    {"desert", "MapDesert", SceneIndex::MainPlay_Desert},
}};

SceneIndex CurrentScene();

// Until the scene is loaded and no curtain hides it.
void WaitForScene(Fingers& fingers, SceneIndex scene);

// From the loading scene, or from the launch, to the main menu, giving a nickname if one is asked for.
void ReachMainMenu(Fingers& fingers);
void LaunchToMainMenu(Fingers& fingers);

// From the main menu round the ring by one fighter, who must be owned, and back.
void ChooseNextFighter(Fingers& fingers);

// From a screen of the lobby, or from a match, to the main menu.
void GoHome(Fingers& fingers);

// In the shop: pulls the page along until the offer is in view, and presses its button.
void ChooseOffer(Fingers& fingers, const std::string& offer);

// On the main menu: pays for a chest with keys, opens it and takes what it holds.
void OpenChest(Fingers& fingers, std::string_view button);

// Where the tile at that place of an item list is.
Vector2 TileAt(std::string_view list, int index);

// From the main menu to the start of the countdown.
void EnterMatch(Fingers& fingers, const MapChoice& map);
void WaitForPlay(Fingers& fingers);

}  // namespace thicket
