/*
 * Creates the game's services, then lets elapsed time alone drive the bar and the change to the
 * main menu. With a loading time of 4 the state changes at 1.2, the menu starts loading once 2 is
 * passed, and the full bar at 4 starts a last wait of 0.4. The menu's load is held back from the
 * start and let go after that wait.
 */
#include "data/loading_scene.h"

#include <algorithm>
#include <utility>

#include "core/localize_controller.h"
#include "core/particle_controller.h"
#include "core/scene_changer.h"
#include "core/services/firebase_manager.h"
#include "core/services/google_ads_manager.h"
#include "core/time_controller.h"
#include "data/data_controller.h"
#include "data/player_manager.h"
#include "data/quest_controller.h"
#include "platform/format.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace thicket {
namespace {

constexpr int kFrameRate = 30;
constexpr float kFinalWait = 0.4f;

// Shares of the bar.
constexpr float kStartShare = 0.3f;
constexpr float kLoadMenuShare = 0.5f;

}  // namespace

void LoadingScene::OnCreate() {
    Time::SetTargetFrameRate(kFrameRate);
    DataController::Create();
    LocalizeController::Create();
    QuestController::Create();
    SceneChanger::Create();
    // PlayerManager stops with a FatalError unless the data tables are loaded, so DataController
    // comes first.
    PlayerManager::Create();
    ParticleController::Create();
    FirebaseManager::EventAppOpen();
    GoogleAdsManager::Create(false);
}

void LoadingScene::OnFrame() {
    PlayLoading();
    const float share = _dt / _loadingTime;
    _progressSlider->SetValue(share);
    _progressText->text = Format("{:.1f}%", share * 100);
}

void LoadingScene::PlayLoading() {
    if (_state == LoadingState::START) {
        FillBar();
        if (_dt >= kStartShare * _loadingTime) _state = LoadingState::LOADSCENE;
        return;
    }
    if (!_sceneLoad && _dt > kLoadMenuShare * _loadingTime) StartLoadingMainMenu();
    if (_dt < _loadingTime) {
        FillBar();
    } else if (!std::exchange(_isFinalWaitStarted, true)) {
        // exchange returns the old flag, so the wait starts on the first frame that finds the bar
        // full and not again on later ones.
        StartSequence(ShowMainMenuAfterWait());
    }
}

void LoadingScene::FillBar() {
    // The clamp makes the bar stop at exactly _loadingTime, which is what ends the filling.
    _dt = std::clamp(_dt + TimeController::Instance().UIDeltaTime(), 0.0f, _loadingTime);
}

void LoadingScene::StartLoadingMainMenu() {
    _sceneLoad = true;
    DataController::Instance().isSceneAnimation = true;
    _async = SceneChanger::Instance().ChangeSceneAsync(SceneIndex::MainMenu);
    // Keeps the loaded scene waiting until the bar is full and ShowMainMenuAfterWait lets it in.
    _async->allowActivation = false;
}

Sequence LoadingScene::ShowMainMenuAfterWait() {
    const TimeController& time = TimeController::Instance();
    for (float waited = time.GlobalDeltaTime(); waited < kFinalWait; waited += time.GlobalDeltaTime()) {
        co_await NextFrame();
    }
    if (_async) _async->allowActivation = true;
}

}  // namespace thicket
