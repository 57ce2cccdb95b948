/*
 * Shrinks a circle by the clock and hits the fighters outside it at a steady tick.
 * StartSuddenDeath fixes the centre and the duration, and until then UpdateFunc returns at once.
 * Each later update derives radius and damage afresh from the elapsed time, so neither builds up
 * errors.
 */
#include "match/sudden_death.h"

#include <algorithm>

#include "characters/character.h"
#include "characters/game_time.h"
#include "match/character_spawn_controller.h"
#include "match/game_scene.h"
#include "platform/services/log.h"

namespace thicket {
namespace {

constexpr float kFirstRadius = 100;
constexpr float kLastRadius = 10;
constexpr float kRadiusPerDamage = 5;
constexpr float kTickTime = 0.3f;
constexpr float kSecondsPerMapWidth = 2;
constexpr float kPlanningSpeed = 0.27777779f;
constexpr double kClosedWidth = 10.1;

}  // namespace

SuddenDeathArgs::SuddenDeathArgs(float zoneWidth, Vector3 center, const SuddenDeath* zone)
    : speed(zoneWidth > kClosedWidth ? kPlanningSpeed : 0),
      width(zoneWidth),
      centerPos(center),
      instance(zone) {}

float SuddenDeath::Width() const {
    return _suddenDeathCircle->LocalScale().x;
}

void SuddenDeath::StartSuddenDeath(Vector3 zeroPoint) {
    if (_playSuddenDeath) return;
    Log::Info("SUDDENDEATH START");
    const auto mapWidth = static_cast<float>(GameScene::Instance()->mapWidth);
    SetPosition(zeroPoint);
    Object().SetLocalScale(Vector3(mapWidth));
    _playSuddenDeath = true;
    _endTime = kSecondsPerMapWidth * mapWidth;
}

void SuddenDeath::UpdateFunc() {
    if (!_playSuddenDeath) return;
    // With a mapWidth of 50 the end is at 100 s. At 40 s the radius is 60 and the damage 8; at 95
    // s the radius is held at 10 while the damage, taken from the unheld 5, is 19.
    const float remaining = Clamp01((_endTime - _suddenDeathTime) / _endTime) * kFirstRadius;
    const float radius = std::max(remaining, kLastRadius);
    _suddenDeathDamage = (kFirstRadius - remaining) / kRadiusPerDamage;
    _suddenDeathCircle->SetLocalScale(Vector3(radius));

    const float dt = GameDelta();
    _dt += dt;
    _suddenDeathTime += dt;
    if (_dt < kTickTime) return;
    HurtFightersOutside(radius);
    // Subtracting keeps the overshoot for the next tick: 0.31 leaves 0.01.
    _dt -= kTickTime;
}

void SuddenDeath::HurtFightersOutside(float radius) const {
    for (Character* fighter : CharacterSpawnController::Instance()->Fighters()) {
        if (Distance(fighter->Position(), Position()) >= radius) {
            fighter->Hit(kAttackerIdx, _suddenDeathDamage);
        }
    }
}

}  // namespace thicket
