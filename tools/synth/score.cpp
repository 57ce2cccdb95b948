/*
 * Reads a score line by line into voices and timed notes. The first word of a line picks a
 * ScoreReader method, and later lines build on earlier ones: a layer joins the latest voice, a
 * section lines up named chords, and a play line fits a phrase to the current section. Play lines
 * become notes at once, with the tempo and swing known by then. So the tempo, voices, chords,
 * phrases and section have to stand before the play lines that use them.
 */
#include "synth/score.h"

#include <charconv>
#include <cmath>

#include "platform/format.h"
#include "platform/storage/asset_lines.h"

namespace thicket::synth {
namespace {

using Chord = std::vector<float>;      // The bass note comes first.
using Bar = std::vector<std::string>;  // Its steps share its four beats evenly.

constexpr int kBeatsPerBar = 4;
constexpr float kMiddleC = 60;
constexpr float kSoftStrength = 0.45f;

const std::map<std::string, Wave> kWaves{{"sine", Wave::Sine},
                                         {"triangle", Wave::Triangle},
                                         {"saw", Wave::Saw},
                                         {"square", Wave::Square},
                                         {"noise", Wave::Noise}};
// Pointers to members let one loop set whichever field the line names.
const std::map<std::string, float Voice::*> kVoiceSettings{
    {"gain", &Voice::gain}, {"release", &Voice::release}, {"reverb", &Voice::reverb}};
const std::map<std::string, float Layer::*> kLayerSettings{
    {"ratio", &Layer::ratio},     {"gain", &Layer::gain},        {"pan", &Layer::pan},
    {"attack", &Layer::attack},   {"decay", &Layer::decay},      {"vibrato", &Layer::vibrato},
    {"lowpass", &Layer::lowpass}, {"highpass", &Layer::highpass}};

// The entry that the line's next word names.
template <class T>
const std::pair<const std::string, T>& Named(const std::map<std::string, T>& entries, AssetLine& line) {
    const std::string name = line.Word();
    const auto found = entries.find(name);
    // Fail has to throw, since the end of the map must not be read below.
    if (found == entries.end()) line.Fail(Format("\"{}\" is unknown here", name));
    return *found;
}

int WholeNumber(std::string_view text, const AssetLine& line) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The whole text must be used up: "4x" and "+4" fail, while "-4" passes.
    if (error != std::errc() || end != text.end()) line.Fail(Format("\"{}\" is not a whole number", text));
    return number;
}

// Such as "C4", "F#5" or "Bb2".
float PitchOf(std::string_view name, const AssetLine& line) {
    // The letter's place in this text is its semitone: C is 0, F is 5 and B is 11.
    const auto semitone = std::string_view("C D EF G A B").find(name.front());
    if (semitone == std::string_view::npos || name.size() < 2) {
        line.Fail(Format("\"{}\" is not a note", name));
    }
    const int accidental = static_cast<int>(name[1] == '#') - static_cast<int>(name[1] == 'b');
    const int octave = WholeNumber(name.substr(accidental == 0 ? 1 : 2), line);
    // "C4" gives 60, and "F#5" gives 12 * 6 + 5 + 1 = 78.
    return static_cast<float>(12 * (octave + 1) + static_cast<int>(semitone) + accidental);
}

std::vector<float> PitchesOf(std::string_view step, const Chord& chord, const AssetLine& line) {
    if (step == "x" || step == "o") return {kMiddleC};
    // The chord without its bass.
    if (step == "*") return {chord.begin() + 1, chord.end()};
    if (step.front() < '1' || step.front() > '9') return {PitchOf(step, line)};

    const auto place = static_cast<std::size_t>(step.front() - '1');
    if (place >= chord.size()) line.Fail(Format("the chord has no note \"{}\"", step));
    // "1" is the bass, and "3^12" is the chord's third note an octave up.
    const int shift = step.substr(1).starts_with('^') ? WholeNumber(step.substr(2), line) : 0;
    return {chord[place] + static_cast<float>(shift)};
}

class ScoreReader {
public:
    Score Read(const std::string& path) {
        for (AssetLine& line : ReadAssetLines(path)) {
            ReadLine(line);
            line.ExpectEnd();
        }
        // The piece ends with its last section; what rings on after it is not counted.
        _score.length = SecondsAt(_sectionStart + static_cast<double>(_section.size()));
        return _score;
    }

private:
    void ReadLine(AssetLine& line) {
        static const std::map<std::string, void (ScoreReader::*)(AssetLine&)> kStatements{
            {"loop", &ScoreReader::ReadLoop},     {"peak", &ScoreReader::ReadPeak},
            {"tempo", &ScoreReader::ReadTempo},   {"voice", &ScoreReader::ReadVoice},
            {"layer", &ScoreReader::ReadLayer},   {"chord", &ScoreReader::ReadChord},
            {"phrase", &ScoreReader::ReadPhrase}, {"section", &ScoreReader::ReadSection},
            {"play", &ScoreReader::ReadPlay}};
        (this->*Named(kStatements, line).second)(line);
    }

    void ReadLoop(AssetLine& /*line*/) { _score.loops = true; }
    void ReadPeak(AssetLine& line) { _score.peak = line.Number(); }

    void ReadTempo(AssetLine& line) {
        _tempo = line.Number();
        // SecondsAt divides by the tempo.
        if (_tempo <= 0) line.Fail("the tempo must be above 0");
        if (line.Accept("swing")) _swing = line.Number();
    }

    void ReadVoice(AssetLine& line) {
        // A map leaves its entries in place as it grows, so the pointer stays good. A name that
        // comes again goes back to its voice.
        _voice = &_score.voices[line.Word()];
        while (!line.AtEnd()) {
            // Read in a statement of its own: in a single assignment the right side would run
            // first and take the setting's name for its number.
            const auto setting = Named(kVoiceSettings, line).second;
            _voice->*setting = line.Number();
        }
    }

    void ReadLayer(AssetLine& line) {
        if (_voice == nullptr) line.Fail("a layer needs a voice before it");
        Layer& layer = _voice->layers.emplace_back(Layer{.wave = Named(kWaves, line).second});
        while (!line.AtEnd()) {
            if (line.Accept("sweep")) {
                // Braces evaluate from left to right, so the amount is read before the seconds.
                layer.sweep = {line.Number(), line.Number()};
            } else if (line.Accept("opens")) {
                layer.opens = {line.Number(), line.Number()};
            } else {
                const auto setting = Named(kLayerSettings, line).second;
                layer.*setting = line.Number();
            }
        }
    }

    void ReadChord(AssetLine& line) {
        Chord& chord = _chords[line.Word()];
        // Runs at least once, so a chord has the bass note that "*" steps over.
        do {
            chord.push_back(PitchOf(line.Word(), line));
        } while (!line.AtEnd());
    }

    // A name that comes again makes its phrase longer.
    void ReadPhrase(AssetLine& line) {
        std::vector<Bar>& bars = _phrases[line.Word()];
        do {
            // A bar begins with one step, so TimeOf does not divide by 0. A "|" at the end of the
            // line adds no bar.
            Bar& bar = bars.emplace_back(Bar{line.Word()});
            while (!line.AtEnd() && !line.Accept("|")) bar.push_back(line.Word());
        } while (!line.AtEnd());
    }

    void ReadSection(AssetLine& line) {
        // The old section has to be counted before it is cleared.
        _sectionStart += static_cast<double>(_section.size());
        _section.clear();
        while (!line.AtEnd()) _section.push_back(Named(_chords, line).second);
    }

    void ReadPlay(AssetLine& line) {
        const std::string& voice = Named(_score.voices, line).first;
        const std::vector<Bar>& phrase = Named(_phrases, line).second;
        const float transposition = line.Accept("transpose") ? line.Number() : 0;

        // The first note that a "-" would lengthen. It starts past the notes of earlier play
        // lines, so a "-" that opens the phrase holds nothing.
        std::size_t firstHeld = _score.notes.size();
        for (std::size_t bar = 0; bar < _section.size(); ++bar) {
            // A short phrase repeats, so 2 bars go four times into a section of 8, and a longer
            // one is cut off.
            const Bar& steps = phrase[bar % phrase.size()];
            for (std::size_t i = 0; i < steps.size(); ++i) {
                // A new step or a rest moves the mark on; a "-" leaves it, even across a bar line.
                // In "1 - . -" the note lasts two beats, and the second "-" finds nothing to hold.
                if (steps[i] != "-") firstHeld = _score.notes.size();
                const Note note{.voice = voice, .start = TimeOf(bar, i, steps), .pitch = transposition};
                Strike(note, steps[i], _section[bar], line);
                HoldUntil(TimeOf(bar, i + 1, steps), firstHeld);
            }
        }
    }

    void Strike(Note note, std::string_view step, const Chord& chord, const AssetLine& line) {
        if (step == "-" || step == ".") return;
        if (step == "o") note.strength = kSoftStrength;
        // The note's pitch already holds the transposition, so the step's own is added to it.
        for (const float pitch : PitchesOf(step, chord, line)) _score.notes.emplace_back(note).pitch += pitch;
    }

    void HoldUntil(double end, std::size_t firstHeld) {
        for (std::size_t i = firstHeld; i < _score.notes.size(); ++i) {
            // Measured from each note's own start, so the notes of a chord end together.
            _score.notes[i].length = end - _score.notes[i].start;
        }
    }

    double TimeOf(std::size_t bar, std::size_t step, const Bar& steps) const {
        // A step equal to the number of steps gives the end of the bar, where the next one begins.
        const double share = static_cast<double>(step) / static_cast<double>(steps.size());
        return SecondsAt(_sectionStart + static_cast<double>(bar) + share);
    }

    // Swing pushes the middle of each beat back and leaves its ends in place.
    double SecondsAt(double bars) const {
        const double beats = bars * kBeatsPerBar;
        // This is 0 on a beat and 0.5 in the middle of one. With swing 0.3 and tempo 120, beat 0.5
        // moves to 0.65, which is 0.325 seconds instead of 0.25. Swing has to stay below 1 for the
        // steps to keep their order.
        const double fromBeat = std::abs(beats - std::round(beats));
        return (beats + fromBeat * _swing) * 60 / _tempo;
    }

    Score _score;
    Voice* _voice = nullptr;
    std::map<std::string, Chord> _chords;
    std::map<std::string, std::vector<Bar>> _phrases;
    std::vector<Chord> _section;  // A chord for each bar.
    double _sectionStart = 0;     // In bars.
    double _tempo = 120;
    double _swing = 0;
};

}  // namespace

Score ReadScore(const std::string& path) {
    return ScoreReader().Read(path);
}

}  // namespace thicket::synth
