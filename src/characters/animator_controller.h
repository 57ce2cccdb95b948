// The animators of a match's fighters, so that the pause can stop them all.
#pragma once

#include <unordered_set>

#include "core/singleton.h"
#include "platform/animation/animator.h"

namespace thicket {

class AnimatorController final : public SceneInstance<AnimatorController> {
public:
    void SetSpeed(float speed) {
        for (Animator* animator : animatorHashSet) animator->speed = speed;
    }

    std::unordered_set<Animator*> animatorHashSet;
};

}  // namespace thicket
