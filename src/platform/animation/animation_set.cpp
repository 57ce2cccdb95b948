/*
 * Evaluates a track between its keys, holding the first and last values outside them, and finds
 * states by name.
 */
#include "platform/animation/animation_set.h"

#include <algorithm>

namespace thicket {

Vector3 AnimationTrack::Sample(float time) const {
    if (time <= keys.front().time) return keys.front().value;
    for (std::size_t next = 1; next < keys.size(); ++next) {
        const Key& from = keys[next - 1];
        const Key& to = keys[next];
        if (time >= to.time) continue;
        const float share = (time - from.time) / (to.time - from.time);
        // The eased share starts and ends each stretch at rest: 0.25 becomes 0.0625 * 2.5, about
        // 0.16.
        return Lerp(from.value, to.value, isLinear ? share : share * share * (3 - 2 * share));
    }
    return keys.back().value;
}

const AnimationState* AnimationSet::Find(std::string_view state) const {
    const auto found = std::ranges::find(states, state, &AnimationState::name);
    return found == states.end() ? nullptr : &*found;
}

}  // namespace thicket
