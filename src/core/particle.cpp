/*
 * Wraps a particle system and, by checking it each frame, calls an action when it stops playing.
 */
#include "core/particle.h"

#include "platform/render/particle_system.h"

namespace thicket {

void Particle::Play(bool isReplay) {
    if (isReplay || !IsPlaying()) particle->Play();
}

void Particle::Play(std::function<void()> action) {
    particle->Play();
    // The effect is started first, since the wait ends as soon as nothing is playing.
    if (action) _waitForEnd = StartSequence(CallAtEnd(std::move(action)));
}

void Particle::Play(std::function<void(Particle&)> action) {
    // The wrapper is never empty, so an empty action has to be caught inside it.
    Play([this, action = std::move(action)] {
        if (action) action(*this);
    });
}

void Particle::Stop() {
    particle->Stop();
}

bool Particle::IsPlaying() const {
    return particle->IsPlaying();
}

Sequence Particle::CallAtEnd(std::function<void()> action) {
    while (IsPlaying()) {
        co_await NextFrame();
    }
    action();
}

}  // namespace thicket
