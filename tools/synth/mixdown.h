// Plays a whole score into one stereo recording.
#pragma once

#include <array>
#include <vector>

#include "synth/score.h"

namespace thicket::synth {

using Track = std::vector<float>;
using Recording = std::array<Track, 2>;  // Left and right, equally long.

Recording MixDown(const Score& score);

}  // namespace thicket::synth
