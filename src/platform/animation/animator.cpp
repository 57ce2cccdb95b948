/*
 * Plays one state at a time. Each OnAnimate moves the time on and raises events, follows
 * transitions, samples the state's tracks into one offset per channel, and lays these over the
 * joints' rest pose. States begin in Enter, which also keeps the last pose to fade from. _joints
 * and _pose run parallel to the set's channels, so an index from a track fits them all. Before
 * SetAnimations, playing and animating do nothing.
 */
#include "platform/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/animation_set.h"
#include "platform/scene/scene_object.h"
#include "platform/services/time.h"

namespace thicket {
namespace {

using Kind = AnimationChannel::Kind;

float Fraction(double value) {
    // Rounding down keeps the result from 0 up for negative values too: 2.25 gives 0.25, and -0.25
    // gives 0.75.
    return static_cast<float>(value - std::floor(value));
}

// The same turn with each angle within half a circle, so that a finished spin does not unwind.
Vector3 Unwound(Vector3 angles) {
    // The remainder is taken from the nearest whole turn, so 720 becomes 0 and 350 becomes -10.
    return {std::remainder(angles.x, 360.0f), std::remainder(angles.y, 360.0f),
            std::remainder(angles.z, 360.0f)};
}

}  // namespace

void Animator::SetAnimations(const AnimationSet& animations) {
    // The new set measures from the rest pose too.
    for (std::size_t channel = 0; channel < _pose.size(); ++channel) {
        _pose[channel] = _animations->channels[channel].Neutral();
    }
    // The joints go back to rest while the old channels and joints are still at hand. FindJoints
    // later measures them anew, and would otherwise take a half-played pose for the rest pose. On
    // the first call there is no pose and nothing happens.
    ShowPose();
    _joints.clear();
    _pose.clear();

    _animations = &animations;
    // With _pose just cleared there is nothing to fade from, so the new set's first state shows at
    // full strength.
    Enter(animations.states.front(), 0);
}

void Animator::Play(std::string_view state) {
    if (!IsPlaying(state)) Play(state, 0);
}

void Animator::Play(std::string_view state, float normalizedTime) {
    if (HasState(state)) Enter(*_animations->Find(state), normalizedTime);
}

bool Animator::HasState(std::string_view state) const {
    return _animations != nullptr && _animations->Find(state) != nullptr;
}

bool Animator::IsPlaying(std::string_view state) const {
    return _state != nullptr && _state->name == state;
}

float Animator::NormalizedTime() const {
    return _normalizedTime;
}

void Animator::SetBool(std::string_view parameter, bool value) {
    if (value) {
        _trueParameters.emplace(parameter);
    } else {
        _trueParameters.erase(std::string(parameter));
    }
}

bool Animator::GetBool(std::string_view parameter) const {
    return _trueParameters.contains(parameter);
}

void Animator::OnAnimate() {
    if (_state == nullptr) return;
    // A negative speed counts as 0, for the event window in Advance needs time that does not run
    // backwards.
    Advance(Time::Delta() * std::max(speed, 0.0f));
    // Transitions come before sampling, so a state entered now is already shown in this frame.
    FollowTransitions();
    if (_joints.empty()) FindJoints();
    SamplePose();
    ShowPose();
}

void Animator::Enter(const AnimationState& state, float normalizedTime) {
    _state = &state;
    _normalizedTime = normalizedTime;
    _secondsInState = 0;
    // Counting entries also reveals that the same state was started again, which comparing _state
    // would miss.
    ++_statesEntered;

    // This is the pose last sampled, perhaps itself half faded, so interrupting a fade causes no
    // jump.
    _fadingPose = _pose;
    for (std::size_t channel = 0; channel < _pose.size(); ++channel) {
        if (_animations->channels[channel].kind == Kind::Turn) _fadingPose[channel] = Unwound(_pose[channel]);
    }
}

void Animator::Advance(float seconds) {
    const AnimationState& state = *_state;
    const float from = _normalizedTime;
    const float to = from + seconds / state.seconds;
    _normalizedTime = to;
    _secondsInState += seconds;
    _clock += seconds;

    const std::size_t statesEntered = _statesEntered;
    for (const AnimationEvent& event : state.events) {
        // In a looping state this is the event's first occurrence at or after from. For an event
        // at 0.25 and a step from 1.9 to 2.3, it is 0.25 + 2 = 2.25, which is due. The window
        // leaves out its end, so an event exactly there waits for the next step and is not raised
        // twice.
        const float due = event.time + (state.isLooping ? std::ceil(from - event.time) : 0);
        if (from <= due && due < to) onEvent.Raise(event.name);
        if (_statesEntered != statesEntered) return;  // A listener has played something else.
    }
}

void Animator::FollowTransitions() {
    const auto holds = [this](const auto& condition) {
        return GetBool(condition.parameter) == condition.value;
    };
    for (const AnimationTransition& transition : _state->transitions) {
        // A looping state's time runs on past 1, so there this waits for the end of the first
        // round.
        if (transition.waitsForEnd && _normalizedTime <= 1) continue;
        // The first transition in file order that holds wins, and one is followed per frame. A
        // transition to the playing state restarts it.
        if (std::ranges::all_of(transition.conditions, holds)) return Play(transition.target, 0);
    }
}

// Put off until the first frame, when the whole tree stands in its rest pose.
void Animator::FindJoints() {
    for (const AnimationChannel& channel : _animations->channels) {
        SceneObject* object = Object().FindDescendant(channel.joint);
        // A joint that is not found still gets an empty entry, or the later ones would no longer
        // match their channels.
        _joints.push_back(object == nullptr ? Joint{}
                                            : Joint{object, object->LocalPosition(), object->LocalRotation(),
                                                    object->LocalScale()});
    }
}

void Animator::SamplePose() {
    const auto& channels = _animations->channels;
    _pose.resize(channels.size());
    std::ranges::transform(channels, _pose.begin(), &AnimationChannel::Neutral);

    const float stateTime = _state->isLooping ? Fraction(_normalizedTime) : _normalizedTime;
    for (const AnimationTrack& track : _state->tracks) {
        if (!_joints[track.channel].object) continue;
        // Cycles go by _clock, which Enter leaves alone, so a cycle used by two states keeps its
        // phase across the change.
        const Vector3 value =
            track.Sample(track.cycleSeconds > 0 ? Fraction(_clock / track.cycleSeconds) : stateTime);
        Vector3& sum = _pose[track.channel];
        // Several tracks may drive one channel: shifts and angles add up, factors multiply, each
        // from its neutral value.
        sum = channels[track.channel].kind == Kind::Scale ? sum * value : sum + value;
    }

    // A fade of 0 seconds returns here, ahead of the division. With a fade of 0.1, the new pose
    // has a quarter of the weight after 0.025 s.
    if (_secondsInState >= _state->fadeSeconds) return;
    for (std::size_t channel = 0; channel < _fadingPose.size(); ++channel) {
        _pose[channel] = Lerp(_fadingPose[channel], _pose[channel], _secondsInState / _state->fadeSeconds);
    }
}

void Animator::ShowPose() {
    for (std::size_t channel = 0; channel < _pose.size(); ++channel) {
        const Joint& joint = _joints[channel];
        SceneObject* object = joint.object.Get();
        if (object == nullptr) continue;

        const Vector3 value = _pose[channel];
        switch (_animations->channels[channel].kind) {
            case Kind::Move: object->SetLocalPosition(joint.restPosition + value); break;
            case Kind::Turn:
                object->SetLocalRotation(joint.restRotation * Euler(value.x, value.y, value.z));
                break;
            case Kind::Scale: object->SetLocalScale(joint.restScale * value); break;
        }
    }
}

}  // namespace thicket
