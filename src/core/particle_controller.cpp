/*
 * Lends out pooled effects and takes them back; PlayOnceAt builds on TakeAt and gives the effect
 * ReturnToPool as its end action.
 */
#include "core/particle_controller.h"

namespace thicket {

Particle& ParticleController::GetUnusedParticle(const Template<Particle>& original) {
    // Copies are shelved by template name, so templates of the same name share them.
    return _particlePool.Take(original.Name(), original, Object(), &Particle::IsInUse);
}

Particle& ParticleController::TakeAt(const Template<Particle>& original, Vector3 position) {
    Particle& copy = GetUnusedParticle(original);
    // Placed before activation, so that the copy does not appear where it last played.
    copy.SetPosition(position);
    copy.SetActive(true);
    return copy;
}

Particle& ParticleController::PlayOnceAt(const Template<Particle>& original, Vector3 position) {
    Particle& copy = TakeAt(original, position);
    copy.Play([this](Particle& finished) { ReturnToPool(&finished); });
    return copy;
}

void ParticleController::ReturnToPool(Particle* particle) {
    if (particle == nullptr) return;
    particle->Stop();
    particle->SetActive(false);
}

void ParticleController::OffAllParticle() {
    for (const auto& [name, copies] : _particlePool.Shelves()) {
        // Idle copies are walked too, as the shelves hold every copy made.
        for (Particle* copy : copies) ReturnToPool(copy);
    }
}

}  // namespace thicket
