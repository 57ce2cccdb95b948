/*
 * Makes the samples of one layer in order, because the phase, the filters and the noise carry over
 * from each sample to the next. The pitch is worked out afresh for each sample and drives a phase
 * from 0 up to 1, which picks the point on the wave. The result goes through the lowpass, the
 * highpass and then the attack, decay and release.
 */
#include "synth/oscillator.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace thicket::synth {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kVibratoRate = 5.5f;
constexpr float kVibratoOnset = 0.3f;

// Two poles, and stable while the cutoff moves.
class Filter {
public:
    float Lowpass(float input, float cutoff) {
        // The tangent has no limit towards half the sample rate, so the cutoff stops at 0.45 of
        // the full rate, 19845 Hz.
        const float slope = std::tan(kPi * std::min(cutoff / kSampleRate, 0.45f));
        _high = (input - (kDamping + slope) * _band - _low) / (1 + slope * (kDamping + slope));
        const float band = _band + slope * _high;
        const float low = _low + slope * band;
        _band = band + slope * _high;
        _low = low + slope * band;
        return low;
    }

    float Highpass(float input, float cutoff) {
        // Takes the same step and keeps its high part. Each call moves the state on, so one Filter
        // serves one signal.
        Lowpass(input, cutoff);
        return _high;
    }

private:
    static constexpr float kDamping = 1.1f;

    float _low = 0;
    float _band = 0;
    float _high = 0;
};

// The jump is rounded off, or its overtones would fold back as whistles.
float Saw(float phase, float step) {
    // Only samples within one step of the jump change. With a step of 0.1, phase 0.05 gives -0.9 +
    // 0.25 and phase 0.95 gives 0.9 - 0.25.
    const float after = std::max(0.0f, 1 - phase / step);
    const float before = std::max(0.0f, 1 - (1 - phase) / step);
    return 2 * phase - 1 + after * after - before * before;
}

float WaveAt(Wave wave, float phase, float step, std::minstd_rand& noise) {
    switch (wave) {
        case Wave::Sine: return std::sin(2 * kPi * phase);
        case Wave::Triangle: return 4 * std::abs(phase - 0.5f) - 1;
        case Wave::Saw: return Saw(phase, step);
        // Two saws half a cycle apart leave a flat -1 and then a flat 1, with both jumps rounded.
        case Wave::Square: return Saw(phase, step) - Saw(std::fmod(phase + 0.5f, 1.0f), step);
        case Wave::Noise:
            return 2 * static_cast<float>(noise()) / static_cast<float>(std::minstd_rand::max()) - 1;
    }
    return 0;
}

float At(Fading fading, float time) {
    return fading.amount == 0 ? 0 : fading.amount * std::exp(-time / fading.seconds);
}

float FrequencyAt(const Layer& layer, float pitch, float time) {
    pitch += At(layer.sweep, time);
    if (layer.vibrato != 0) {
        pitch +=
            layer.vibrato * std::min(time / kVibratoOnset, 1.0f) * std::sin(2 * kPi * kVibratoRate * time);
    }
    // Pitch 69 is 440 Hz and 12 semitones double it, so middle C at 60 gives about 261.6 Hz.
    return 440 * std::exp2((pitch - 69) / 12) * layer.ratio;
}

}  // namespace

std::vector<float> RenderLayer(const Layer& layer, const Note& note, float releaseSeconds) {
    const float length = static_cast<float>(note.length) + releaseSeconds;
    std::vector<float> samples(static_cast<std::size_t>(length * kSampleRate));
    // Seeded from the note and the layer, so a score sounds the same each time it is rendered.
    std::minstd_rand noise(static_cast<unsigned>(note.start * kSampleRate + layer.lowpass + layer.highpass) +
                           1);
    Filter lowpass;
    Filter highpass;
    float phase = 0;

    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float time = static_cast<float>(i) / kSampleRate;
        const float step = FrequencyAt(layer, note.pitch, time) / kSampleRate;
        float value = WaveAt(layer.wave, phase, step, noise);
        // Adding up steps, instead of multiplying by the time, keeps the wave unbroken while the
        // pitch moves.
        phase += step - std::floor(phase + step);

        if (layer.lowpass > 0) {
            value = lowpass.Lowpass(value, layer.lowpass * std::exp2(At(layer.opens, time)));
        }
        if (layer.highpass > 0) value = highpass.Highpass(value, layer.highpass);
        const float attack = std::min(time / layer.attack, 1.0f);
        // Stays at 1 for the note's length and then falls towards 0. It is squared below, so
        // halfway through the release 0.25 is left.
        const float release = std::min((length - time) / releaseSeconds, 1.0f);
        samples[i] = value * attack * At({layer.gain * note.strength, layer.decay}, time) * release * release;
    }
    return samples;
}

}  // namespace thicket::synth
