// How a match brings its fighters onto the field.
#include "characters/character.h"
#include "core/function.h"
#include "core/global.h"
#include "core/sprite_storage.h"
#include "match/ai/enemy_ctrl.h"
#include "match/alpha_shading_camera.h"
#include "match/camera_tracker.h"
#include "match/character_spawn_controller.h"
#include "match/controls/joystick.h"
#include "match/game_scene.h"
#include "match/player_ctrl.h"
#include "platform/audio/audio_source.h"
#include "platform/format.h"
#include "platform/navigation/path_agent.h"
#include "platform/render/camera.h"

namespace thicket {
namespace {

EnemyCtrl& MakeEnemy(const std::string& id) {
    return CharacterSpawnController::Instance()->GetNewEnemyCharacter(id, 1, 1, 1);
}

}  // namespace

void GameScene::CallPlayerCharacter(const std::string& id) {
    CharacterSpawnController& spawner = *CharacterSpawnController::Instance();
    PlayerCtrl& player = spawner.GetNewPlayerCharacter(id);
    FollowWithCameras(player.Object());

    // The sprite keys use the name in lower case, so "Fox" would ask for "skill_fox".
    const std::string name = Function::ToLower(player.character->gameData.name);
    joystickController->ChangeUIButtonImages(
        {spriteStorage->GetSpriteForKey(Format(Global::FORMAT_NAME_FW_SPRITE, name)),
         spriteStorage->GetSpriteForKey(Format(Global::FORMAT_NAME_SW_SPRITE, name)),
         spriteStorage->GetSpriteForKey("skill_" + name)});
    // The link goes both ways: the sticks know the controller they serve, and the controller keeps
    // the sticks.
    joystickController->playerCtrler = &player;
    player.joystick = joystickController;
    // The listener sits on the fighter, so sounds are heard from its place and not from the
    // camera's.
    player.Object().Add<AudioListener>();
    EnterField(*player.character, spawner.GetRandomSpawnPoint());
}

// Three cameras track the fighter, and each must carry a CameraTracker. The UI camera is left out
// and is given no target. The main camera needs the target a second time, for its
// AlphaShadingCamera.
void GameScene::FollowWithCameras(SceneObject& fighter) const {
    for (const Camera* camera : {_mainCamera, _objectUICamera, _minimapCamera}) {
        camera->Object().Get<CameraTracker>().target = &fighter;
    }
    _mainCamera->Object().Get<AlphaShadingCamera>().target = &fighter;
}

// The points are not drawn, so they stay free for the enemies that come later.
void GameScene::CallFirstBatch() {
    CharacterSpawnController& spawner = *CharacterSpawnController::Instance();
    int called = 0;
    for (const SceneObject* point : spawner._spawnPointList) {
        // Stops at the call count, the end of the queue or the end of the points, whichever comes
        // first: a count of 3 with two queued and five points brings two enemies. Testing the
        // queue here keeps an empty id from reaching MakeEnemy.
        if (called++ >= firstCallCount || spawner.enemySpawnQuene.empty()) return;
        ReadyEnemy(MakeEnemy(spawner.CallNextEnemy()), point->Position());
    }
}

// Brings in a replacement during the match. Unlike the first batch, it draws a random spawn point.
void GameScene::CallEnemyCharacter(const std::string& id) {
    if (id.empty()) return;
    EnemyCtrl& enemy = MakeEnemy(id);
    ReadyEnemy(enemy, CharacterSpawnController::Instance()->GetRandomSpawnPoint());
}

void GameScene::ReadyEnemy(EnemyCtrl& enemy, Vector3 position) const {
    // An agent already on the object is used again, and one is added only where there is none, so
    // the object does not end up with two.
    auto* agent = enemy.Object().Find<PathAgent>();
    enemy.navMeshAgent = agent != nullptr ? agent : &enemy.Object().Add<PathAgent>();
    enemy.character->SetEnemyData();
    EnterField(*enemy.character, position);
}

// The last step for the player and the enemies alike; what both need on entering belongs here, and
// what only enemies need in ReadyEnemy.
void GameScene::EnterField(Character& fighter, Vector3 position) const {
    fighter.SetPosition(position);
    fighter.InitInfoPanel();
    fighter.ReadyMoveParticle(_characterMoveParticle);
}

}  // namespace thicket
