// The pool of visual effects. It lasts the whole run, so one match's copies serve the next.
#pragma once

#include "core/named_pool.h"
#include "core/particle.h"
#include "core/singleton.h"

namespace thicket {

class ParticleController final : public Singleton<ParticleController> {
public:
    // A copy that is not in use, neither placed, activated nor played. Until it plays, it still counts as
    // free.
    Particle& GetUnusedParticle(const Template<Particle>& original);

    // The same, placed and activated.
    Particle& TakeAt(const Template<Particle>& original, Vector3 position);

    // Plays a copy that returns itself once it has died out.
    Particle& PlayOnceAt(const Template<Particle>& original, Vector3 position);

    void ReturnToPool(Particle* particle);  // May be null.
    void OffAllParticle();

private:
    NamedPool<Particle> _particlePool;  // The copies are this object's children.
};

}  // namespace thicket
