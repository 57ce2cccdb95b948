/*
 * Each frame tests the range and then moves the projectile along its own forward axis, so its
 * rotation at launch decides the path.
 */
#include "characters/weapons/direct_bullet.h"

#include "characters/game_time.h"
#include "core/function.h"
#include "core/global.h"
#include "core/particle_controller.h"
#include "core/sound_controller.h"
#include "platform/physics/collider.h"

namespace thicket {

void DirectBullet::OnFrame() {
    // The test comes before the step, so the flight can overshoot its range by up to one frame's
    // travel and end on the next frame.
    if (isUsed) CheckMoveEnd();
    if (isUsed) Move();
}

void DirectBullet::Move() {
    Object().Translate(Object().Forward() * _speed * GameDelta());
}

void DirectBullet::PlayEffect(Vector3 pos) {
    ParticleController::Instance().PlayOnceAt(_hitEffect, pos);
}

void DirectBullet::PlayHitSound(Vector3 pos) {
    SoundController::PlaySFXAt(Global::SOUND_SFX_MAIN_HIT, pos);
}

bool DirectBullet::IsHitObstacle(const Collider& other) const {
    return Function::CheckLayerName(other.Object(), Global::LAYER_WP1_BLOCK);
}

}  // namespace thicket
