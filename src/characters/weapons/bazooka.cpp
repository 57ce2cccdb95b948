/*
 * Contact only sets off the blast, which then looks for its victims by distance. A shell that
 * reaches its range ends through Disable, without a blast.
 */
#include "characters/weapons/bazooka.h"

#include "characters/character.h"
#include "characters/fighter_search.h"
#include "core/global.h"
#include "core/sound_controller.h"

namespace thicket {

void Bazooka::SetBullet(int shooterIdx, Vector3 targetPos, const WP1Args& args) {
    TrailingBullet::SetBullet(shooterIdx, targetPos, args);
    _splashRange = args.splashRange;
    mesh->SetLocalScale(Vector3(_splashRange));
}

void Bazooka::OnTriggerEnter(Collider& other) {
    if (isUsed && (IsHitCharacter(other) != nullptr || IsHitObstacle(other))) Explode();
}

void Bazooka::Explode() {
    ShowImpact(Position());
    for (Character* fighter : FightersWithin(_splashRange, Position())) {
        // The critical chance is drawn anew for each victim, so one blast can hurt one fighter
        // double and another singly. The fighter that was touched gets no extra damage.
        if (Character* target = IsHitCharacter(*fighter)) Wound(*target, IsCritical());
    }
    Disable();
}

void Bazooka::PlayHitSound(Vector3 pos) {
    SoundController::PlaySFXAt(Global::SOUND_SFX_GRENADE_BOMB, pos);
}

}  // namespace thicket
