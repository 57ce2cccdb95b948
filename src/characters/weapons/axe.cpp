/*
 * Spins a child pivot on top of the straight flight, leaving the projectile's own forward axis,
 * which steers it, unturned.
 */
#include "characters/weapons/axe.h"

#include "core/global.h"
#include "core/sound_controller.h"

namespace thicket {

void Axe::Move() {
    DirectBullet::Move();
    pivotObject->SetLocalRotation(pivotObject->LocalRotation() * AngleAxis(rotateSpeed, -kForward));
}

void Axe::PlayHitSound(Vector3 pos) {
    SoundController::PlaySFXAt(Global::SOUND_SFX_SHOOT_AXEDAGGER, pos);
}

}  // namespace thicket
