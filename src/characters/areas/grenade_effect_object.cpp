/*
 * Carries what grenade areas share: it keeps the throw's arguments, finds fighters to hurt within
 * half the effect range, and places the particle. SetArgs has to come before Enable, which reads
 * the life time to choose its path.
 */
#include "characters/areas/grenade_effect_object.h"

#include "characters/fighter_search.h"
#include "core/global.h"
#include "core/object_pool_controller.h"
#include "core/particle_controller.h"

namespace thicket {

void GrenadeEffectObject::SetArgs(int shooterIdx, const WP2Args& args) {
    attackerIdx = shooterIdx;
    _args = args;
}

void GrenadeEffectObject::Enable() {
    isUsed = true;
    // With a life time of 0 the effect plays and the area goes straight back to the pool;
    // otherwise it stays until something calls Disable.
    if (_args.lifeTime != 0) return;
    PlayEffect();
    Disable();
}

void GrenadeEffectObject::Disable() {
    ObjectPoolController::Instance()->ReturnToPool(*this);
}

void GrenadeEffectObject::SetEffectRangeCircle() {
    _effectRangeRenderer->SetLocalScale({Radius(), Radius(), 1});
}

float GrenadeEffectObject::EffectScale() const {
    return _args.effectRange / Global::SIZE_SUB_EFFECTRANGE_DEFAULT;
}

std::vector<Character*> GrenadeEffectObject::Search() const {
    return HittableFightersWithin(Radius(), Position(), attackerIdx);
}

Particle& GrenadeEffectObject::PlaceEffectParticle(Vector3 offset, Vector3 scale) const {
    Particle& particle = ParticleController::Instance().TakeAt(_effectParticle, Position() + offset);
    particle.Object().SetLocalScale(scale);
    return particle;
}

}  // namespace thicket
