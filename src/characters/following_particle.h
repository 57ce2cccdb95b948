// A looping pooled particle that follows a point: dust under the feet, a trail, the streak of a dash.
// The pool hands a copy to someone else as soon as it has stopped, so this lets go of it at that moment.
#pragma once

#include "platform/scene/template.h"

namespace thicket {

class Particle;

class FollowingParticle {
public:
    void Start(const Template<Particle>& effect, SceneObject& point);
    void Follow();
    void FadeOut();  // What is in the air lives on.
    void ReturnToPool();

    bool IsPlaying() const { return static_cast<bool>(_copy); }

private:
    Ref<Particle> _copy;
    SceneObject* _point = nullptr;
};

}  // namespace thicket
