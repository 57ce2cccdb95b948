/*
 * Renders the layers of each note and adds them to a left and a right track and to a single feed
 * for the reverb, which then rings differently on each side. A looping score folds its tail over
 * its beginning; any other loses its silent end. The loudness is set between these two steps,
 * because folding can raise the peak and silence is judged at the final loudness.
 */
#include "synth/mixdown.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "synth/oscillator.h"

namespace thicket::synth {
namespace {

constexpr double kTailSeconds = 4;
constexpr float kSilence = 0.0005f;

// In samples. No two share a factor, so that their echoes never line up.
constexpr std::array<std::size_t, 6> kEchoDelays{1301, 1523, 1747, 1949, 2179, 2381};
constexpr std::array<std::size_t, 3> kSmearDelays{211, 347, 599};
// Longer delays on the right keep the two sides from ringing alike, which widens the room.
constexpr std::size_t kRightSideOffset = 46;
constexpr float kEchoFeedback = 0.76f;
constexpr float kEchoDullness = 0.45f;

std::size_t SampleAt(double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * kSampleRate));
}

void AddTo(Track& track, const Track& sound, std::size_t start, float gain) {
    // Whatever would sound past the end of the track is dropped.
    for (std::size_t i = 0; i < sound.size() && start + i < track.size(); ++i) {
        track[start + i] += sound[i] * gain;
    }
}

// The input again and again, each time quieter and duller.
Track Echoes(const Track& input, std::size_t delay) {
    Track echoes(input.size());
    float dulled = 0;
    for (std::size_t i = delay; i < input.size(); ++i) {
        // Part of the last value lingers, which dulls the echo. A click of 1 comes back as 1 after
        // one delay and as 0.55 * 0.76, about 0.42, after two. The feedback must stay below 1, or
        // the echoes would not die away.
        dulled = std::lerp(echoes[i - delay], dulled, kEchoDullness);
        echoes[i] = input[i - delay] + dulled * kEchoFeedback;
    }
    return echoes;
}

// Spreads the sound in time and keeps its tone.
Track Smeared(const Track& input, std::size_t delay) {
    Track output(input.size());
    for (std::size_t i = 0; i < input.size(); ++i) {
        // A click of 1 comes out as -0.5, then 0.75 one delay later, then 0.375, and halves from
        // there.
        output[i] = -0.5f * input[i] + (i < delay ? 0 : input[i - delay] + 0.5f * output[i - delay]);
    }
    return output;
}

Track Reverberation(const Track& input, std::size_t offset) {
    Track room(input.size());
    for (const std::size_t delay : kEchoDelays) {
        AddTo(room, Echoes(input, delay + offset), 0, 1.0f / kEchoDelays.size());
    }
    for (const std::size_t delay : kSmearDelays) room = Smeared(room, delay + offset);
    return room;
}

// What rings on past the end sounds over the beginning, just as it would on a second time round.
void WrapTail(Track& track, std::size_t length) {
    // A tail longer than the piece goes round more than once.
    for (std::size_t i = length; i < track.size(); ++i) track[i % length] += track[i];
    track.resize(length);
}

void Normalize(Recording& recording, float wantedPeak) {
    float peak = 0;
    for (const Track& track : recording) {
        for (const float sample : track) peak = std::max(peak, std::abs(sample));
    }
    if (peak == 0) throw std::runtime_error("the score is silent");
    for (Track& track : recording) {
        // One factor for both sides keeps the stereo balance.
        for (float& sample : track) sample *= wantedPeak / peak;
    }
}

void TrimSilence(Recording& recording) {
    auto& [left, right] = recording;
    while (!left.empty() && std::abs(left.back()) + std::abs(right.back()) < kSilence) {
        left.pop_back();
        right.pop_back();
    }
}

}  // namespace

Recording MixDown(const Score& score) {
    Track reverbInput(SampleAt(score.length + kTailSeconds));
    Recording recording{reverbInput, reverbInput};
    auto& [left, right] = recording;

    for (const Note& note : score.notes) {
        const Voice& voice = score.voices.at(note.voice);
        for (const Layer& layer : voice.layers) {
            const Track sound = RenderLayer(layer, note, voice.release);
            // The squares of the two roots add up to 2 wherever the layer sits, so its power stays
            // the same. Pan runs from -1, all left, to 1, all right.
            AddTo(left, sound, SampleAt(note.start), voice.gain * std::sqrt(1 - layer.pan));
            AddTo(right, sound, SampleAt(note.start), voice.gain * std::sqrt(1 + layer.pan));
            AddTo(reverbInput, sound, SampleAt(note.start), voice.gain * voice.reverb);
        }
    }
    AddTo(left, Reverberation(reverbInput, 0), 0, 1);
    AddTo(right, Reverberation(reverbInput, kRightSideOffset), 0, 1);

    if (score.loops) {
        for (Track& track : recording) WrapTail(track, SampleAt(score.length));
    }
    Normalize(recording, score.peak);
    // A loop has to keep its exact length to come round in time.
    if (!score.loops) TrimSilence(recording);
    return recording;
}

}  // namespace thicket::synth
