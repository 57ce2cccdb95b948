// Plays the states of an animation set on the joints under its object, which it finds by name.
#pragma once

#include <string>
#include <string_view>

#include "platform/event.h"
#include "platform/scene/component.h"

namespace thicket {

// Named states with their keyframes, events and transitions: the file "animations/<name>.anim".
class AnimationSet;

const AnimationSet& LoadAnimationSet(std::string_view name);

class Animator final : public Component {
public:
    // Starts the set's first state. Everything below works from here on, also before the object is active.
    void SetAnimations(const AnimationSet& animations);

    // A state that already plays goes on, and a name that the set lacks plays nothing.
    void Play(std::string_view state);
    void Play(std::string_view state, float normalizedTime);
    bool HasState(std::string_view state) const;
    bool IsPlaying(std::string_view state) const;
    float NormalizedTime() const;  // 1 is the clip's end.

    void SetBool(std::string_view parameter, bool value);
    bool GetBool(std::string_view parameter) const;

    float speed = 1;
    Event<const std::string&> onEvent;  // A named moment of the playing clip has come.
};

}  // namespace thicket
