// Plays a particle effect at its object's place, turn and scale, on the engine's clock.
#pragma once

#include <string_view>

#include "platform/render/drawable.h"

namespace thicket {

// One or more emitters: the file "particles/<name>.particles".
struct ParticleEffect;

const ParticleEffect& LoadParticleEffect(std::string_view name);

class ParticleSystem final : public Drawable {
public:
    explicit ParticleSystem(const ParticleEffect& effect) : _effect(&effect) {}

    // Starts emitting from the effect's beginning. On an inactive object it counts as playing and waits.
    void Play();
    void Stop();  // Ends the emitting; the particles live on.

    // From Play until the last particle has died. Deactivating the object ends it at once.
    bool IsPlaying() const;

    void Paint(Painter& painter) const override;

    bool playsOnEnable = false;
    Color tint;

private:
    const ParticleEffect* _effect;
};

}  // namespace thicket
