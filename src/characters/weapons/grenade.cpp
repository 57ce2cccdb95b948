/*
 * SetBullet and SetWaitTime store the curve and the time, Throw launches the grenade and puts a
 * marker at the landing point, and Move follows the curve until Bomb leaves the damaging area.
 */
#include "characters/weapons/grenade.h"

#include "characters/areas/grenade_effect_object.h"
#include "characters/game_time.h"
#include "characters/weapons/grenade_pre_location.h"
#include "core/global.h"
#include "core/object_pool_controller.h"
#include "core/sound_controller.h"

namespace thicket {
namespace {

constexpr float kTumblePerFrame = 10;

}  // namespace

void Grenade::SetBullet(int shooterIdx, const FlightCurve& points, const WP2Args& args) {
    attackerIdx = shooterIdx;
    _movePoints = points;
    _args = args;
}

void Grenade::SetWaitTime(float time) {
    _waitTime = time;
    _moveDt = 0;
}

void Grenade::Throw() {
    Enable();
    _moveDt = 0;
    const Vector3 way = _movePoints.end - Position();
    // A quarter turn about the vertical makes the axis square to a level throw, so the grenade
    // tumbles along its way. It needs the starting position to be set already.
    _xAxis = AngleAxis(90, kUp) * way;

    GrenadePreLocation& marker = ObjectPoolController::Instance()->GetUnusedGrenadePreLocation();
    // Must precede Initialize, which already divides by this time.
    marker.WaitTime = _waitTime;
    marker.Initialize(_movePoints.end, _args.effectRange, attackerIdx);
}

void Grenade::Move() {
    _moveDt += GameDelta();
    // Elapsed seconds serve directly as the share of the curve: 0.5 is its middle, and from 1 on
    // the grenade stays at the end.
    SetPosition(_movePoints.At(_moveDt));
    Object().SetLocalRotation(Object().LocalRotation() * AngleAxis(kTumblePerFrame, _xAxis));
    if (_moveDt >= _waitTime) Bomb();
}

void Grenade::Bomb() {
    ShowImpact(Position());
    Disable();
}

void Grenade::PlayEffect(Vector3 pos) {
    GrenadeEffectObject* area =
        ObjectPoolController::Instance()->GetUnusedGrenadeEffectObject(_args.effectCode);
    // Without an area there is no damage, but ShowImpact still plays the sound.
    if (area == nullptr) return;
    area->SetArgs(attackerIdx, _args);
    area->SetPosition(pos);
    area->Enable();
}

void Grenade::PlayHitSound(Vector3 pos) {
    SoundController::PlaySFXAt(Global::SOUND_SFX_GRENADE_BOMB, pos);
}

}  // namespace thicket
