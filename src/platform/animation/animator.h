// Plays the states of an animation set on the joints under its object, which it finds by name.
#pragma once

#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/event.h"
#include "platform/scene/component.h"

namespace thicket {

// Named states with their keyframes, events and transitions: the file "animations/<name>.anim".
struct AnimationSet;
struct AnimationState;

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

private:
    struct Joint {
        Ref<SceneObject> object;
        Vector3 restPosition;
        Quaternion restRotation;
        Vector3 restScale;
    };

    void OnAnimate() override;
    void Enter(const AnimationState& state, float normalizedTime);
    void Advance(float seconds);
    void FollowTransitions();
    void FindJoints();
    void SamplePose();
    void ShowPose();

    const AnimationSet* _animations = nullptr;
    const AnimationState* _state = nullptr;
    std::set<std::string, std::less<>> _trueParameters;
    float _normalizedTime = 0;
    float _secondsInState = 0;
    double _clock = 0;  // Of the cycles, which run on from state to state.
    std::size_t _statesEntered = 0;

    // One value for each channel of the set. All three are empty until the first pose is shown.
    std::vector<Joint> _joints;
    std::vector<Vector3> _pose;
    std::vector<Vector3> _fadingPose;
};

}  // namespace thicket
