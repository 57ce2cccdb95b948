// A piece of music or a sound effect, ready to be played. assets/sounds/README.md describes its text.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace thicket::synth {

enum class Wave { Sine, Triangle, Saw, Square, Noise };

// A value that starts at `amount` and dies away; `seconds` is the time in which it falls to about a third.
struct Fading {
    float amount = 0;
    float seconds = 1;
};

// One oscillator of a voice.
struct Layer {
    Wave wave = Wave::Sine;
    float ratio = 1;  // To the note's frequency.
    float gain = 1;
    float pan = 0;
    float attack = 0.002f;
    float decay = 1000;
    float vibrato = 0;  // In semitones.
    float lowpass = 0;  // In hertz; 0 is none.
    float highpass = 0;
    Fading sweep;  // Semitones added to the pitch.
    Fading opens;  // Octaves added to the lowpass.
};

struct Voice {
    float gain = 1;
    float release = 0.05f;
    float reverb = 0;
    std::vector<Layer> layers;
};

struct Note {
    std::string voice;
    double start = 0;  // In seconds.
    double length = 0;
    float pitch = 0;  // In semitones; middle C is 60.
    float strength = 1;
};

struct Score {
    bool loops = false;
    float peak = 0.5f;
    double length = 0;
    std::map<std::string, Voice> voices;
    std::vector<Note> notes;
};

// Throws a FatalError that names the faulty line.
Score ReadScore(const std::string& path);

}  // namespace thicket::synth
