// The flow of a match. Bringing the fighters in is in game_scene_fighters.cpp.
#include "match/game_scene.h"

#include "characters/animator_controller.h"
#include "characters/character.h"
#include "characters/character_ctrler.h"
#include "characters/game_time.h"
#include "core/camera_scaler.h"
#include "core/function.h"
#include "core/global.h"
#include "core/particle_controller.h"
#include "core/scene_changer.h"
#include "core/services/firebase_manager.h"
#include "core/services/google_ads_manager.h"
#include "core/sound_controller.h"
#include "core/sprite_storage.h"
#include "core/time_controller.h"
#include "data/data_controller.h"
#include "data/player_manager.h"
#include "data/quest_controller.h"
#include "match/character_spawn_controller.h"
#include "match/game_over_popup.h"
#include "match/ingame_countdown_popup.h"
#include "match/kill_loger.h"
#include "platform/format.h"
#include "platform/render/camera.h"
#include "platform/services/device.h"
#include "platform/services/random.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace thicket {
namespace {

constexpr int kFirstEnemyId = 1001;
constexpr int kLastEnemyId = 1008;
constexpr float kLoadingWait = 0.7f;
constexpr float kResultWait = 1;

// Held per run and not in the scene object, so the GameOver of one match is still there when the
// next scene starts; OnStart has to set Loading again.
struct MatchState {
    GameState value = GameState::Loading;
};

}  // namespace

GameState GameScene::State() {
    return PerRun<MatchState>().value;
}

void GameScene::SetState(GameState state) {
    PerRun<MatchState>().value = state;
}

// The member pointer picks which camera to read, so the public getters share one check for a scene
// that is not there.
Ref<Camera> GameScene::Published(Camera* GameScene::*camera) {
    return Instance() ? (*Instance()).*camera : nullptr;
}

Vector3 GameScene::ScreenToWorldPosition(Vector3 pos) const {
    return _uiCamera->ScreenToWorld(pos);
}

void GameScene::OnCreate() {
    SceneInstance::OnCreate();
    _uiCamera->orthographicSize = CameraScaler::GetCameraSize(Screen::Size());
}

void GameScene::OnStart() {
    const std::string& playerId = PlayerManager::Instance().CurrentCharacterID();
    // Leaving through OnTouchHomeButton does not lift a pause, so a match begins by clearing it.
    TimeController::Instance().SetObjectPause(false);
    GoogleAdsManager::Instance().rewardedAd->InitializeUnlessAvailable();
    FirebaseManager::EventGameStart(NameOf(SceneChanger::Instance().nextScene), playerId);
    QuestController::Instance().RecordDailyQuestData(DailyRecordType::Play, 1);
    if (const auto sound = SoundController::Instance()) sound->PlayBGM(Global::SOUND_BGM_GAME, true);
    SetState(GameState::Loading);
    ShowClock();

    CharacterSpawnController& spawner = *CharacterSpawnController::Instance();
    CallPlayerCharacter(playerId);
    // The queue has to be filled before CallFirstBatch, which takes its enemies from it. Each draw
    // stands alone, so one id can be queued several times.
    for (int queued = 0; queued < enemyCount; ++queued) {
        spawner.AddSpawnQueue(std::to_string(Random::Range(kFirstEnemyId, kLastEnemyId + 1)));
    }
    CallFirstBatch();
    spawner.ShowCharacterCount(0);
    // Covers the fighters on the field now; those who come later get their entry in CountKill.
    for (const Character* fighter : spawner.Fighters()) _killCountDictionary[fighter->playerIdx] = 0;
    StartSequence(WaitForLoading());
}

// The state stays Loading through the wait and the countdown, and only the callback at the end
// sets Play. Until then OnFrame leaves the clock and the sudden death alone, and NoticeKill
// ignores deaths.
Sequence GameScene::WaitForLoading() {
    co_await Seconds(kLoadingWait);
    _ingameCountdownPopup->SetActive(true);
    const bool isSceneAnimation = DataController::Instance().isSceneAnimation;
    sceneChangeAnimator->SetBool("ischange", isSceneAnimation);
    if (isSceneAnimation) sceneChangeAnimator->SetBool("open", true);
    _ingameCountdownPopup->StartCountdown([] { SetState(GameState::Play); });
}

void GameScene::OnFrame() {
    if (!IsPlayGame()) return;
    _currentTime += GameDelta();
    ShowClock();
    _suddenDeath->UpdateFunc();
}

void GameScene::ShowClock() {
    // Fractions of a second are dropped, so 65.9 shows as 01:05.
    const FullTime time = Function::SecToFullTime(FloorToInt(_currentTime));
    _minText->text = Format("{:02}", time.minutes);
    _secText->text = Format("{:02}", time.seconds);
}

// Logs and counts the death, then either ends the match or brings in a replacement. Once EndMatch
// has set GameOver, later deaths return at once, so they neither raise the kill count nor start a
// second ending.
void GameScene::NoticeKill(int kill, int death) {
    if (!IsPlayGame()) return;
    killLogger->AddKillLog(HeadOf(kill), HeadOf(death));
    CharacterSpawnController::Instance()->ShowCharacterCount(0);
    CountKill(kill, death);
    if (death == kPlayerIdx) {
        StartSequence(EndMatch());
    } else {
        ReplaceFallenEnemy();
    }
}

const Sprite* GameScene::HeadOf(int playerIdx) const {
    // The zone is no fighter and has no entry to look up, so it has to be caught before its index
    // reaches the spawner.
    if (playerIdx == SuddenDeath::kAttackerIdx) return spriteStorage->GetSpriteForKey("kill_log_damagefield");
    const Character& fighter = *(*CharacterSpawnController::Instance())[playerIdx].character;
    // The key is built in lower case: a fighter named "Fox" would use "fox_head".
    return spriteStorage->GetSpriteForKey(Function::ToLower(fighter.gameData.name) + "_head");
}

void GameScene::CountKill(int kill, int death) {
    if (kill == kPlayerIdx) QuestController::Instance().RecordDailyQuestData(DailyRecordType::Kill, 1);
    ++_killCountDictionary[kill];
    // Gives a fallen fighter without kills an entry of zero, and leaves an existing count
    // untouched. The killer's line above makes its own entry, for the zone as well.
    _killCountDictionary.try_emplace(death, 0);
    _killCountText->text = std::to_string(_killCountDictionary[kPlayerIdx]);
}

// Takes the next enemy from the queue. An empty id means that none is left: the sudden death
// starts, and the match ends if a single fighter still stands. With three alive after this death,
// play goes on inside the zone.
void GameScene::ReplaceFallenEnemy() {
    CharacterSpawnController& spawner = *CharacterSpawnController::Instance();
    const std::string next = spawner.CallNextEnemy();
    if (next.empty()) {
        // Each further enemy death with an empty queue comes through here as well, so this call is
        // repeated.
        _suddenDeath->StartSuddenDeath(spawner.GetRandomSuddenDeathPoint());
        if (spawner.AliveCount() == 1) StartSequence(EndMatch());
    } else {
        CallEnemyCharacter(next);
    }
    // NoticeKill showed the count before the replacement came in, so it is shown again.
    spawner.ShowCharacterCount(0);
}

Sequence GameScene::EndMatch() {
    // Set before the wait, so that the clock stops and deaths during that second no longer count.
    // The result then reports the time and kills as they stood here.
    SetState(GameState::GameOver);
    co_await Seconds(kResultWait);
    // Read after the wait, so the win or loss goes by how the player stands when the popup opens.
    const bool isAlive = (*CharacterSpawnController::Instance())[kPlayerIdx].character->IsAlive();
    _gameOverPopup->SetActive(true);
    _gameOverPopup->SetGameOverPopup(_killCountDictionary[kPlayerIdx], FloorToInt(_currentTime), isAlive);
}

void GameScene::OnTouchPauseButton() {
    TimeController& time = TimeController::Instance();
    // One button both pauses and resumes. The speed and the colour are taken from the flag after
    // it has flipped, so the three agree.
    time.SetObjectPause(!time.ObjectPause());
    AnimatorController::Instance()->SetSpeed(time.ObjectPause() ? 0 : 1);
    pauseButton->image->color = time.ObjectPause() ? Color::Red : Color::White;
}

void GameScene::OnTouchHomeButton() {
    DataController::Instance().isSceneAnimation = true;
    if (const auto sound = SoundController::Instance()) sound->StopBGM();
    ParticleController::Instance().OffAllParticle();
    SceneChanger::Instance().ChangeScene(SceneIndex::MainMenu);
}

}  // namespace thicket
