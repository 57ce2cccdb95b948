// Plays a particle effect at its object's place, turn and scale, on the engine's clock.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/render/drawable.h"
#include "platform/services/random.h"

namespace thicket {

// One or more emitters: the file "particles/<name>.particles".
struct ParticleEffect;
struct ParticleEmitter;

const ParticleEffect& LoadParticleEffect(std::string_view name);

class ParticleSystem final : public Drawable {
public:
    explicit ParticleSystem(const ParticleEffect& effect);

    // Starts emitting from the effect's beginning. On an inactive object it counts as playing and waits.
    void Play();
    void Stop();  // Ends the emitting; the particles live on.

    // From Play until the longest life that its last particle could have had is over, so chance has no say
    // in it. Deactivating the object ends it at once.
    bool IsPlaying() const { return _isEmitting || _lifeLeft > 0; }

    void Paint(Painter& painter) const override;

    bool playsOnEnable = false;
    Color tint;

private:
    // How a particle set out; where it is now follows from its age.
    struct Mote {
        Vector3 origin;
        Vector3 velocity;
        float scale = 1;
        float size = 0;
        float angle = 0;
        float spin = 0;
        float life = 0;
        float age = 0;
    };

    // The living particles of one emitter.
    struct Swarm {
        const ParticleEmitter* emitter = nullptr;
        std::vector<Mote> motes;
        float owed = 0;  // The share of a particle that the last frame left over.
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnAnimate() override;

    void Emit(float seconds);
    void EmitFrom(Swarm& swarm, float seconds, Vector3 travel);
    Mote NewMote(const ParticleEmitter& emitter, Vector3 worldShift);
    void PaintSwarm(Painter& painter, const Swarm& swarm) const;

    std::vector<Swarm> _swarms;
    RandomGenerator _random;
    std::optional<Vector3> _lastPosition;
    float _time = 0;
    float _lifeLeft = 0;
    bool _isEmitting = false;
};

}  // namespace thicket
