// The enemy's set-up, its tick and its walking. What a tick decides is in the enemy_ctrl_*.cpp files.
#include "match/ai/enemy_ctrl.h"

#include "characters/character.h"
#include "characters/game_time.h"
#include "match/game_scene.h"
#include "platform/navigation/path_agent.h"
#include "platform/services/random.h"

namespace thicket {
namespace {

constexpr float kStepsToArrival = 1.5f;

}  // namespace

void EnemyCtrl::SetCharacter(Character& fighter) {
    character = &fighter;
    fighter.SetIsPlayer(false);
    fighter.characterCtrler = this;
}

void EnemyCtrl::NormalAttack() {
    character->Shoot();
}

void EnemyCtrl::ThrowAttack() {
    character->Throw();
}

void EnemyCtrl::SetMaxSpeed(float speed) const {
    navMeshAgent->topSpeed = speed;
}

void EnemyCtrl::SetAcceleration(float acceleration) const {
    navMeshAgent->acceleration = acceleration;
}

void EnemyCtrl::SetAngularSpeed(float speed) const {
    navMeshAgent->turningSpeed = speed;
}

void EnemyCtrl::OnStart() {
    const IngameCharacterData& stats = character->gameData;
    _w1 = {.coolTime = stats.WP1Cooltime(), .timer = stats.WP1Cooltime() - kTickInterval};
    _w2 = {.coolTime = stats.WP2Cooltime(), .timer = stats.WP2Cooltime() - kTickInterval};
    aiSensor.emplace(*character);
    _deadlyHpPercent = Random::Range(0.15f, 0.3f);
    _runHpPercent = Random::Range(0.2f, 0.5f);
    _chaseRange = Random::Range(3.0f, 4.0f);
}

void EnemyCtrl::OnFrame() {
    if (!GameScene::IsPlayGame() || !character->IsAlive()) return;
    aiSensor->FlowTime();

    // A paused frame must not count, or a pause would reload the weapons.
    const float dt = GameDelta();
    if (dt <= 0) return;
    ++_aiTimerCount;
    _aiTimer -= dt;
    if (_aiTimer >= 0) return Move(moveToLoc);
    _aiTimer = kTickInterval;
    Tick();
    _aiTimerCount = 0;
}

void EnemyCtrl::Tick() {
    suddenDeath = GameScene::Instance()->SuddenDeathArg();
    charactersInRange = aiSensor->CurrentInnerRangeCharacterList();
    WatchBullets(aiSensor->CurrentInRangeBulletList());
    ChooseMoveTarget();
    targetToAttack = charactersInRange.empty() ? nullptr : charactersInRange.front();
    if (!character->DisMovable()) {
        ChooseDestination();
        if (!IsInDanger()) moveToLoc = destination;
    }
    Move(moveToLoc);
    Attack();
}

// An estimate of the time since the last tick.
float EnemyCtrl::TickTime() const {
    return GameDelta() * static_cast<float>(_aiTimerCount);
}

float EnemyCtrl::DistanceTo(const Character& other) const {
    return Distance(Position(), other.Position());
}

void EnemyCtrl::Move(Vector3 loc) {
    if (character->DisMovable()) return;
    const float arrival = character->gameData.moveSpeed * GameDelta() * kStepsToArrival;
    if (Distance(Position(), loc) < arrival) return character->Stop();

    navMeshAgent->SetDestination(loc);
    // The way to a point in or by a wall ends short of it, and stepping on would only shiver there.
    if (navMeshAgent->RemainingLength() < arrival) return character->Stop();
    character->Move(navMeshAgent->SteeringTarget() - Position());
}

}  // namespace thicket
