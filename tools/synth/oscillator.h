// Sounds one layer of one note.
#pragma once

#include <vector>

#include "synth/score.h"

namespace thicket::synth {

constexpr int kSampleRate = 44100;

// From the note's start to the end of its release.
std::vector<float> RenderLayer(const Layer& layer, const Note& note, float releaseSeconds);

}  // namespace thicket::synth
