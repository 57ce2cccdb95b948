// What an animation file holds, in the form that the Animator plays.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/math.h"

namespace thicket {

// One property of one joint. Its values are offsets from the rest pose: a shift, Euler angles or factors.
struct AnimationChannel {
    enum class Kind { Move, Turn, Scale };

    Vector3 Neutral() const { return kind == Kind::Scale ? kOne : kZero; }
    bool operator==(const AnimationChannel&) const = default;

    std::string joint;
    Kind kind = Kind::Move;
};

struct AnimationTrack {
    struct Key {
        float time;  // As a share of the clip.
        Vector3 value;
    };

    Vector3 Sample(float time) const;

    std::size_t channel = 0;
    std::vector<Key> keys;
    bool isLinear = false;
    float cycleSeconds = 0;  // Above 0, the track repeats at this pace whatever its state's length.
};

struct AnimationEvent {
    float time;
    std::string name;
};

struct AnimationTransition {
    struct Condition {
        std::string parameter;
        bool value;
    };

    std::string target;
    bool waitsForEnd = false;
    std::vector<Condition> conditions;
};

struct AnimationState {
    std::string name;
    float seconds = 1;
    float fadeSeconds = 0.1f;
    bool isLooping = false;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;
    std::vector<AnimationTransition> transitions;
};

struct AnimationSet {
    const AnimationState* Find(std::string_view state) const;

    std::vector<AnimationChannel> channels;
    std::vector<AnimationState> states;
};

}  // namespace thicket
