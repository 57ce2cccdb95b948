/*
 * Fills in the texts that the lobby's screens share and leads back to the main menu.
 */
#include "lobby/lobby_screen.h"

#include "core/scene_changer.h"
#include "data/data_controller.h"
#include "data/player_manager.h"
#include "lobby/texts.h"
#include "platform/ui/text.h"

namespace thicket {

void LobbyScreen::TranslateFixedTexts() const {
    // The code is overwritten by its translation, so a label can be translated only once.
    for (Text* label : _uiTextList) label->text = LocalText(label->text);
}

void LobbyScreen::ShowGoldAndGems() const {
    const PlayerInfoArgs info = PlayerManager::Instance().InfoArgs();
    _goldText->text = std::to_string(info.gold);
    _gemText->text = std::to_string(info.gem);
}

void LobbyScreen::ReturnToMainMenu() {
    DataController::Instance().isSceneAnimation = false;
    SceneChanger::Instance().ChangeScene(SceneIndex::MainMenu);
}

}  // namespace thicket
