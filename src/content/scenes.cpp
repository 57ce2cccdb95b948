/*
 * Ties each SceneIndex used here to the function that builds its scene, and starts the game by
 * loading one of them. The three maps share one builder and differ only in the name passed to it.
 */
#include "content/scenes.h"

#include "content/lobby/character_select/character_select.h"
#include "content/lobby/equipment/equipment_scene.h"
#include "content/lobby/loading_screen.h"
#include "content/lobby/main_menu.h"
#include "content/lobby/quests.h"
#include "content/lobby/shop/shop.h"
#include "content/match/match_scene.h"
#include "core/enums.h"
#include "platform/scene/scenes.h"

namespace thicket {
namespace {

void Register(SceneIndex index, Scenes::Builder builder) {
    Scenes::Register(static_cast<int>(index), std::move(builder));
}

void RegisterMap(SceneIndex index, std::string_view mapName) {
    // The lambda keeps a view, not a copy, and runs long after this call. That works for string
    // literals, which live as long as the program; a name from a temporary string would dangle.
    Register(index, [mapName](SceneObject& scene) { BuildMatchScene(scene, mapName); });
}

}  // namespace

void RegisterScenes() {
    Register(SceneIndex::Loading, BuildLoadingScene);
    Register(SceneIndex::MainMenu, BuildMainMenuScene);
    Register(SceneIndex::CharacterSelect, BuildCharacterSelectScene);
    RegisterMap(SceneIndex::MainPlay_Forest, "forest");
    RegisterMap(SceneIndex::MainPlay_Ice, "ice");
    RegisterMap(SceneIndex::MainPlay_Desert, "desert");
    Register(SceneIndex::Quest, BuildQuestScene);
    Register(SceneIndex::Shop, BuildShopScene);
    Register(SceneIndex::ItemSelect, BuildEquipmentScene);
}

void StartGame() {
    // Loading goes by index, so the builders have to be known first.
    RegisterScenes();
    Scenes::Load(static_cast<int>(SceneIndex::Loading));
}

}  // namespace thicket
