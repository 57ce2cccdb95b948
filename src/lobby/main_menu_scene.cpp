/*
 * Runs the main menu, from its opening animation to the start of a match. OnCreate prepares the
 * camera, the animation pool and the labels, and OnStart then fills in the player, the fighter,
 * the keys and the map. The chosen map lives in SceneChanger's nextScene, which the map buttons
 * write and Play later follows. The isSceneAnimation flag in DataController outlasts the scene and
 * tells the next opening whether to animate.
 */
#include "lobby/main_menu_scene.h"

#include <algorithm>

#include "core/camera_scaler.h"
#include "core/function.h"
#include "core/scene_changer.h"
#include "core/sound_controller.h"
#include "core/sprite_storage.h"
#include "data/amounts.h"
#include "data/data_controller.h"
#include "data/player_manager.h"
#include "lobby/card_progress.h"
#include "lobby/exit_popup.h"
#include "lobby/option_popup.h"
#include "lobby/popup_controller.h"
#include "platform/animation/animator.h"
#include "platform/render/camera.h"
#include "platform/services/log.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"

namespace thicket {
namespace {

// Three keys read as "3/5".
constexpr int kKeysForAChest = 5;
constexpr float kClosingTime = 1.5f;
constexpr float kCharacterScale = 0.7f;

void ShowProgress(Text& text, Image& bar, int held, int needed) {
    text.text = Format("{}/{}", held, needed);
    bar.fillAmount = ShareReached(held, needed);
}

}  // namespace

void MainMenuScene::OnCreate() {
    SceneInstance::OnCreate();
    uiCamera->orthographicSize = CameraScaler::GetCameraSize(Screen::Size());
    // ShowCharacter looks animations up by name in this pool, so it must be filled before OnStart.
    // Of two entries with the same name the later one wins.
    for (const auto& [name, animations] : _charAnimatorList) _charAnimatorPool[name] = animations;
    PlayOpening();
    TranslateFixedTexts();
}

void MainMenuScene::PlayOpening() {
    const bool isAnimated = DataController::Instance().isSceneAnimation;
    sceneChangeAnimator->SetBool("ischange", isAnimated);
    // Without the animation the home music is not started either, so music that is already playing
    // is left alone.
    if (!isAnimated) return;
    sceneChangeAnimator->SetBool("open", true);
    if (const auto sound = SoundController::Instance()) sound->PlayBGM(Global::SOUND_BGM_HOME, true);
}

void MainMenuScene::OnStart() {
    // The name panel opens only for a player who has no nickname yet.
    _nickNamePanel->SetActive(PlayerManager::Instance().NickName().empty());
    ShowPlayerInfo();
    ShowCharacter();
    ResetChestKey();

    const SceneIndex map = SceneChanger::Instance().nextScene;
    Log::Info("{}", NameOf(map));
    // With no map chosen yet the forest is taken, and the call writes it back to nextScene so that
    // Play has somewhere to go.
    SetNextPlayMapButton(static_cast<int>(map == SceneIndex::None ? SceneIndex::MainPlay_Forest : map));
}

void MainMenuScene::OnFrame() {
    PopupController::Instance().ReadBackKey(_exitPopup);
}

void MainMenuScene::ShowPlayerInfo() {
    const PlayerInfoArgs info = PlayerManager::Instance().InfoArgs();
    _nickNameText->text = info.nickName;
    _rankText->text = std::to_string(info.rank);
    _levelText->text = std::to_string(info.level);
    ShowGoldAndGems();
    ShowCardProgress();
}

void MainMenuScene::ShowCardProgress() {
    const PlayerManager& player = PlayerManager::Instance();
    const CardProgress progress = CardProgress::Of(player.CurrentCharacterID());
    _charLevelText->text = std::to_string(player.CurrentCharacterLevel());
    _cardCountText->text = progress.text;
    _charLevelImage->fillAmount = progress.fill;
}

void MainMenuScene::ShowCharacter() {
    const std::string& id = PlayerManager::Instance().CurrentCharacterID();
    const std::string& name = DataController::Instance().GetCharacterForId(id).name;
    // The fighter's name ties model and animations together: "Fox" would need a template
    // "CH_Fox_Motion" and a pool entry "FoxAnimator". A missing model leaves the place empty,
    // while a missing entry makes at() throw.
    const auto model =
        std::ranges::find(_characterList, "CH_" + name + "_Motion", &Template<SceneObject>::Name);
    if (model == _characterList.end()) return;

    SceneObject& character = Function::CreateCopiedObject("Char", *model, *_characterParent, true);
    character.SetLocalScale(Vector3(kCharacterScale));
    Animator& animator = *character.FindAllInTree<Animator>().at(0);
    animator.SetAnimations(*_charAnimatorPool.at(name + "Animator"));
    animator.Play("Idle");
}

void MainMenuScene::ResetChestKey() {
    const PlayerInfoArgs info = PlayerManager::Instance().InfoArgs();
    ShowProgress(*_chestKeyTexts[0], *_chestProgressImages[0], info.normalKey, kKeysForAChest);
    ShowProgress(*_chestKeyTexts[1], *_chestProgressImages[1], info.rareKey, kKeysForAChest);
}

void MainMenuScene::SetNextPlayMapButton(int idx) {
    SceneChanger::Instance().nextScene = static_cast<SceneIndex>(idx);
    // Buttons count up from the forest scene, so the map scenes must have consecutive numbers in
    // button order. The third button stands for the forest's number plus 2.
    int scene = static_cast<int>(SceneIndex::MainPlay_Forest);
    for (Button* button : mapButtonArray) {
        const bool isChosen = scene++ == idx;
        button->image->sprite =
            _spriteStorage->GetSpriteForKey(isChosen ? "rectangle_orange_shadow" : "rectangle_green_shadow");
    }
}

void MainMenuScene::OnTouchPlayButton() {
    // Further touches are ignored while the closing runs, so a match is started once.
    if (!_closing.IsRunning()) _closing = StartSequence(StartMatchAfterClosing());
}

Sequence MainMenuScene::StartMatchAfterClosing() {
    // Set before leaving, so that the flag is already true when a later scene reads it.
    DataController::Instance().isSceneAnimation = true;
    sceneChangeAnimator->SetBool("ischange", true);
    sceneChangeAnimator->SetBool("open", false);
    // The music plays on through the closing animation and stops just before the scene changes.
    co_await Seconds(kClosingTime);
    if (const auto sound = SoundController::Instance()) sound->StopBGM();
    SceneChanger::Instance().ChangeNextScene();
}

// Clearing the flag makes a menu that reads it next skip both its opening and the restart of the
// music.
void MainMenuScene::LeaveWithoutAnimation(SceneIndex scene) {
    DataController::Instance().isSceneAnimation = false;
    sceneChangeAnimator->SetBool("ischange", false);
    SceneChanger::Instance().ChangeScene(scene);
}

void MainMenuScene::OnTouchShopButton() {
    // Unlike the other lobby buttons, this leaves the animation flag as it is.
    SceneChanger::Instance().ChangeScene(SceneIndex::Shop);
}

void MainMenuScene::OnTouchOptionButton() {
    _optionPopup->SetActive(true);
}

void MainMenuScene::OnEditEndPlayerNickname(const InputField& field) {
    // An empty entry keeps the panel open, so the player cannot go on without a name.
    if (field.text.empty()) return;
    PlayerManager::Instance().SetNickName(_nickNameInput->text);
    PlayerManager::Instance().SaveData();
    _nickNamePanel->SetActive(false);
    ShowPlayerInfo();
}

}  // namespace thicket
