/*
 * Holds at most one pooled copy: Start takes and plays it, Follow has to be called each frame to
 * move it, and FadeOut or ReturnToPool lets it go.
 */
#include "characters/following_particle.h"

#include "core/particle_controller.h"

namespace thicket {

void FollowingParticle::Start(const Template<Particle>& effect, SceneObject& point) {
    // Without this, starting again would lose track of the copy still playing.
    ReturnToPool();
    _point = &point;
    _copy = &ParticleController::Instance().TakeAt(effect, point.Position());
    _copy->Play(true);
}

void FollowingParticle::Follow() {
    if (_copy) _copy->SetPosition(_point->Position());
}

void FollowingParticle::FadeOut() {
    if (_copy) _copy->Stop();
    _copy = nullptr;
}

void FollowingParticle::ReturnToPool() {
    if (_copy) ParticleController::Instance().ReturnToPool(_copy.Get());
    _copy = nullptr;
}

}  // namespace thicket
