// A visual effect, pooled or carried, that can tell when it has died out.
#pragma once

#include <functional>

#include "platform/scene/component.h"

namespace thicket {

class ParticleSystem;

class Particle final : public Component {
public:
    // Without `isReplay`, an effect that is playing is left alone.
    void Play(bool isReplay);

    // Calls the action once the effect has died out, unless the object is deactivated first.
    void Play(std::function<void()> action);
    void Play(std::function<void(Particle&)> action);

    void Stop();  // Ends the emitting; the object stays active.
    bool IsPlaying() const;

    // Playing, or just over and about to call its action.
    bool IsInUse() const { return IsPlaying() || _waitForEnd.IsRunning(); }

    // Set by the template.
    ParticleSystem* particle = nullptr;

private:
    Sequence CallAtEnd(std::function<void()> action);

    SequenceHandle _waitForEnd;
};

}  // namespace thicket
