/*
 * Gives running sources a voice in SDL_mixer. Start plays a source either on the library's one
 * stream or, from converted samples, on a free channel; FollowSources then keeps levels up to date
 * and silences what is no longer wanted. A Voice remembers the play number along with the source,
 * so a source that is played again lets go of its old channel. Limit works on the finished mix in
 * the device's thread and touches only _limiterGain of the mixer.
 */
#include "platform/audio/audio_mixer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <span>

#include "platform/fault.h"
#include "platform/format.h"
#include "platform/storage/assets.h"

namespace thicket {
namespace {

// The channels are summed as floats, which may pass full scale unharmed until the limiter has seen them.
constexpr SDL_AudioFormat kFormat = AUDIO_F32SYS;
constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferFrames = 1024;
constexpr int kChannelBatch = 16;
constexpr float kShortestStream = 10;

constexpr float kCeiling = 0.9f;
// Each frame closes 1/11025 of the gap to full gain, so after a quarter of a second about 37% of
// it is left.
constexpr float kRecoveryPerFrame = 1 / (0.25f * kSampleRate);

[[noreturn]] void FailFor(const AudioClip& clip) {
    throw FatalError(Format("malformed asset {}: {}", clip.Asset(), SDL_GetError()));
}

// In the device's format. Reading a recording as if made at a higher rate raises its pitch.
std::vector<Uint8> ReadSamples(const AudioClip& clip, float pitch) {
    SDL_AudioSpec format{};
    Uint8* loaded = nullptr;
    Uint32 size = 0;
    if (SDL_LoadWAV(Assets::PathOf(clip.Asset()).c_str(), &format, &loaded, &size) == nullptr) FailFor(clip);
    // Frees the library's buffer on every way out, including the failures below.
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> recording(loaded, SDL_FreeWAV);

    // A 22050 Hz recording at pitch 2 is declared as 44100 Hz, so it is not resampled and plays
    // twice as fast.
    const int rate = RoundToInt(static_cast<float>(format.freq) * pitch);
    SDL_AudioCVT conversion{};
    const int status =
        SDL_BuildAudioCVT(&conversion, format.format, format.channels, rate, kFormat, kStereo, kSampleRate);
    if (status < 0) FailFor(clip);
    // The conversion works in place and may need len_mult times the room on the way. What counts
    // afterwards is len_cvt, hence the resize.
    std::vector<Uint8> bytes(std::size_t{size} * conversion.len_mult);
    std::copy_n(loaded, size, bytes.begin());
    conversion.buf = bytes.data();
    conversion.len = static_cast<int>(size);
    if (SDL_ConvertAudio(&conversion) < 0) FailFor(clip);
    bytes.resize(conversion.len_cvt);
    bytes.shrink_to_fit();
    return bytes;
}

void SetLevels(int channel, StereoLevels levels) {
    // Levels must lie within 0 and 1, for a byte wraps: 1.2 would give 306 and end up as 50.
    const auto asByte = [](float level) { return static_cast<Uint8>(RoundToInt(level * 255)); };
    Mix_SetPanning(channel, asByte(levels.left), asByte(levels.right));
}

void SetStreamLevel(StereoLevels levels) {
    // The stream has a single volume, so the left level stands for both sides.
    Mix_VolumeMusic(RoundToInt(levels.left * MIX_MAX_VOLUME));
}

}  // namespace

AudioMixer::AudioMixer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0) throw std::runtime_error(SDL_GetError());
    if (Mix_OpenAudioDevice(kSampleRate, kFormat, kStereo, kBufferFrames, nullptr, 0) < 0) {
        // The message is copied before the shutdown can replace it. The shutdown is needed here
        // because a constructor that throws gets no destructor call.
        const std::string cause = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw std::runtime_error(cause);
    }
    Mix_SetPostMix(Limit, this);
}

AudioMixer::~AudioMixer() {
    // The stream is freed while the device is still open, and the limiter is unhooked before the
    // object it writes to goes away. The sample buffers are destroyed after this body, when no
    // channel plays from them any more.
    _stream.reset();
    Mix_SetPostMix(nullptr, nullptr);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioMixer::Start(AudioSource& source) {
    if (source.clip == nullptr) return;
    if (ShouldStream(source)) return StartStream(source);
    Mix_Chunk& chunk = ChunkOf(*source.clip, source.pitch);
    const int channel = FreeChannel();
    _voices[channel] = {&source, source.PlayNumber()};
    SetLevels(channel, source.Levels());
    Mix_PlayChannel(channel, &chunk, source.loop ? -1 : 0);
}

// Music would take tens of megabytes as samples. The library has one stream, which it neither pans nor
// pitches.
bool AudioMixer::ShouldStream(const AudioSource& source) const {
    // While the stream is in use, a further long clip is played from samples instead.
    return source.clip->Seconds() >= kShortestStream && !source.isPlaced && source.pitch == 1 &&
           !_streamVoice.IsStillWanted();
}

void AudioMixer::StartStream(AudioSource& source) {
    _stream.reset(Mix_LoadMUS(Assets::PathOf(source.clip->Asset()).c_str()));
    if (!_stream) FailFor(*source.clip);
    _streamVoice = {&source, source.PlayNumber()};
    SetStreamLevel(source.Levels());
    Mix_PlayMusic(_stream.get(), source.loop ? -1 : 0);
}

// A sound whose time is up on the engine's clock is left to ring out, for the device runs a little behind.
void AudioMixer::FollowSources() {
    if (_streamVoice.IsStillWanted()) {
        SetStreamLevel(_streamVoice.source->Levels());
    } else {
        // Freeing the music also stops it.
        _stream.reset();
    }
    for (int channel = 0; channel < std::ssize(_voices); ++channel) {
        // A channel that has rung out keeps its old voice until FreeChannel gives the channel away
        // again.
        if (Mix_Playing(channel) == 0) continue;
        const Voice& voice = _voices[channel];
        if (voice.IsStillWanted()) {
            SetLevels(channel, voice.source->Levels());
        } else {
            Mix_HaltChannel(channel);
        }
    }
}

// Turns the whole mix down the moment it would pass the ceiling, and lets it come back slowly.
void AudioMixer::Limit(void* mixer, Uint8* stream, int byteCount) {
    float& gain = static_cast<AudioMixer*>(mixer)->_limiterGain;
    const std::span samples(reinterpret_cast<float*>(stream), byteCount / sizeof(float));
    for (std::size_t i = 0; i + 1 < samples.size(); i += kStereo) {
        // Including the ceiling keeps the quotient at 1 or below and spares silence a division by
        // zero. A peak of 1.8 gives a gain of 0.5 at once, and both sides share it, so the balance
        // holds.
        const float peak = std::max({std::abs(samples[i]), std::abs(samples[i + 1]), kCeiling});
        gain = std::min(gain + (1 - gain) * kRecoveryPerFrame, kCeiling / peak);
        samples[i] *= gain;
        samples[i + 1] *= gain;
    }
}

Mix_Chunk& AudioMixer::ChunkOf(const AudioClip& clip, float pitch) {
    // Every pitch of a clip has its own converted copy, kept as long as the mixer. A map's entries
    // do not move, so a playing channel's pointers into them stay good as others are added.
    Samples& samples = _samples[{&clip, pitch}];
    // If reading throws, the entry stays empty and the next call tries again.
    if (samples.bytes.empty()) {
        samples.bytes = ReadSamples(clip, pitch);
        samples.chunk = {.abuf = samples.bytes.data(),
                         .alen = static_cast<Uint32>(samples.bytes.size()),
                         .volume = MIX_MAX_VOLUME};
    }
    return samples.chunk;
}

int AudioMixer::FreeChannel() {
    const int count = static_cast<int>(_voices.size());
    for (int channel = 0; channel < count; ++channel) {
        if (Mix_Playing(channel) == 0) return channel;
    }
    // With 16 channels all busy, this makes 32 and returns 16, the first of the new ones. _voices
    // grows along, so that a channel's number remains its index.
    _voices.resize(Mix_AllocateChannels(count + kChannelBatch));
    return count;
}

}  // namespace thicket
