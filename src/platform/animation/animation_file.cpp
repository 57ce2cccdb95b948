// Reads the files that assets/animations/README.md describes.
#include <algorithm>
#include <map>

#include "platform/animation/animation_set.h"
#include "platform/animation/animator.h"
#include "platform/fault.h"
#include "platform/format.h"
#include "platform/storage/asset_cache.h"
#include "platform/storage/asset_lines.h"

namespace thicket {
namespace {

using Kind = AnimationChannel::Kind;

float ReadSeconds(AssetLine& line) {
    const float seconds = line.Number();
    // Animator::Advance divides by a state's length, and a cycle length of 0 would read as no
    // cycle at all.
    if (seconds <= 0) line.Fail("a length must be above 0");
    return seconds;
}

Kind ReadKind(AssetLine& line) {
    const std::string word = line.Word();
    if (word == "move") return Kind::Move;
    if (word == "turn") return Kind::Turn;
    if (word == "scale") return Kind::Scale;
    line.Fail(Format("\"{}\" is not move, turn or scale", word));
}

std::vector<AnimationTrack::Key> ReadKeys(AssetLine& line) {
    std::vector<AnimationTrack::Key> keys;
    do {
        const float time = line.Number();
        // The strict rise keeps the gap between neighbouring keys above zero, which Sample divides
        // by. The first key need not be at 0 nor the last at 1, and a single key is enough.
        if (time < 0 || time > 1 || (!keys.empty() && time <= keys.back().time)) {
            line.Fail("the keys' times must rise from 0 to 1");
        }
        keys.push_back({time, line.Triple()});
    } while (line.Accept("|"));
    return keys;
}

AnimationTrack Mirrored(AnimationTrack track, Kind kind) {
    if (kind == Kind::Scale) return track;
    // Reflects across the plane between left and right: a shift changes sign along x, and a turn
    // of (10, 20, 30) becomes (10, -20, -30).
    for (auto& key : track.keys) key.value *= kind == Kind::Move ? Vector3(-1, 1, 1) : Vector3(1, -1, -1);
    return track;
}

// Reads a file in one pass, with _state, _tracks and _cycleSeconds remembering which heading the
// present line falls under. Clips must stand above their use, while transitions may name states
// further down, so their targets are checked at the end. The finished set is moved out, so a
// reader serves for one file.
class AnimationReader {
public:
    AnimationSet Read(const std::string& asset) {
        for (AssetLine& line : ReadAssetLines(asset)) {
            ReadStatement(line);
            line.ExpectEnd();
        }
        // Animator::SetAnimations enters the first state without asking whether there is one.
        if (_set.states.empty()) throw FatalError(Format("malformed asset {}: it has no state", asset));
        for (const auto& [target, line] : _targets) {
            if (_set.Find(target) == nullptr) line.Fail(Format("there is no state \"{}\"", target));
        }
        return std::move(_set);
    }

private:
    void ReadStatement(AssetLine& line) {
        const std::string word = line.Word();
        if (word == "state") {
            ReadState(line);
        } else if (word == "clip" || word == "cycle") {
            // A map's entries stay where they are when others are added, so the pointer holds.
            // Naming a clip again adds to its tracks.
            _tracks = &_clips[line.Word()];
            _cycleSeconds = word == "cycle" ? ReadSeconds(line) : 0;
            _state = nullptr;
        } else if (_tracks == nullptr) {
            line.Fail("a state, clip or cycle must come first");
        } else if (word == "use") {
            ReadUses(line);
        } else if (word == "event") {
            // Braces are evaluated from left to right, so the time is read before the name.
            State(line).events.push_back({line.Number(), line.Word()});
        } else if (word == "then" || word == "switch") {
            ReadTransition(line, word == "then");
        } else {
            ReadTrack(line, word);
        }
    }

    void ReadState(AssetLine& line) {
        // The initializers run in order, which fixes the line's layout: name, length, an optional
        // "loop", then an optional "fade" with its seconds.
        AnimationState state{
            .name = line.Word(), .seconds = ReadSeconds(line), .isLooping = line.Accept("loop")};
        if (_set.Find(state.name) != nullptr) {
            line.Fail(Format("the state \"{}\" exists already", state.name));
        }
        if (line.Accept("fade")) state.fadeSeconds = line.Number();
        // The pointer is good until the next state is added, and that same step replaces both
        // _state and _tracks.
        _state = &_set.states.emplace_back(std::move(state));
        _tracks = &_state->tracks;
        _cycleSeconds = 0;
    }

    void ReadUses(AssetLine& line) {
        auto& tracks = State(line).tracks;
        do {
            const std::string name = line.Word();
            const auto clip = _clips.find(name);
            if (clip == _clips.end()) line.Fail(Format("there is no clip \"{}\" above", name));
            // The tracks are copied as they stand, so lines added to the clip later do not reach
            // this state. Their channel numbers stay right because channels are shared by the
            // whole set and are only appended.
            tracks.insert(tracks.end(), clip->second.begin(), clip->second.end());
        } while (!line.AtEnd());
    }

    void ReadTransition(AssetLine& line, bool waitsForEnd) {
        AnimationTransition transition{.target = line.Word(), .waitsForEnd = waitsForEnd};
        if (line.Accept("if")) {
            do {
                // "if not a and b" gives the conditions a = false and b = true. Without "if" the
                // list stays empty, which counts as fulfilled.
                const bool value = !line.Accept("not");
                transition.conditions.push_back({line.Word(), value});
            } while (line.Accept("and"));
        }
        // The line is kept with the name so that a missing target can be reported through it after
        // the last line.
        _targets.emplace_back(transition.target, line);
        State(line).transitions.push_back(std::move(transition));
    }

    void ReadTrack(AssetLine& line, std::string joint) {
        const Kind kind = ReadKind(line);
        const bool isLinear = line.Accept("linear");
        const AnimationTrack track{
            .keys = ReadKeys(line), .isLinear = isLinear, .cycleSeconds = _cycleSeconds};
        // "arm*" makes two tracks: armL with the mirrored keys and armR with the keys as written.
        if (joint.ends_with('*')) {
            joint.back() = 'L';
            AddTrack({joint, kind}, Mirrored(track, kind));
            joint.back() = 'R';
        }
        AddTrack({joint, kind}, track);
    }

    void AddTrack(const AnimationChannel& channel, AnimationTrack track) {
        auto& channels = _set.channels;
        // A channel not found gives the position past the end, which is the index it gets when
        // appended on the next line.
        track.channel = static_cast<std::size_t>(std::ranges::find(channels, channel) - channels.begin());
        if (track.channel == channels.size()) channels.push_back(channel);
        _tracks->push_back(std::move(track));
    }

    AnimationState& State(const AssetLine& line) const {
        // A clip or cycle clears _state, so a state's statements under it fail instead of landing
        // in the state before.
        if (_state == nullptr) line.Fail("this belongs in a state");
        return *_state;
    }

    AnimationSet _set;
    std::map<std::string, std::vector<AnimationTrack>> _clips;
    std::vector<std::pair<std::string, AssetLine>> _targets;  // Checked once all states are known.

    // What the lines being read belong to.
    AnimationState* _state = nullptr;
    std::vector<AnimationTrack>* _tracks = nullptr;
    float _cycleSeconds = 0;
};

}  // namespace

const AnimationSet& LoadAnimationSet(std::string_view name) {
    return CachedAsset<AnimationSet>(
        name, [name] { return AnimationReader().Read(Format("animations/{}.anim", name)); });
}

}  // namespace thicket
