/*
 * Tests sound at two levels. The Audio tests look at sources and clips alone, where the engine's
 * clock decides what is playing. The RecordedAudio tests add a real device whose mix goes to a
 * file, and measure the loudest sample written after an update. The device takes up changes to
 * sources only when Update is called, which PeakOfMix does.
 */
#include <SDL2/SDL_mixer.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <thread>

#include "platform/audio/audio_device.h"
#include "platform/audio/audio_source.h"
#include "platform/fault.h"
#include "platform/storage/assets.h"
#include "support/engine_test.h"

namespace thicket {
namespace {

using testing::AllOf;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

// Counts single samples of a stereo mix, left and right in turn, so half a second is 44100 of
// them.
constexpr std::size_t kSamplesPerSecond = 2 * 44100;

class Audio : public EngineTest {
protected:
    // Makes a new object for the sound, so repeated calls overlap instead of restarting one
    // source. The scene owns the source that is returned.
    static AudioSource& Play(std::string_view clip) {
        auto& source = SceneObject::Create("Sound").Add<AudioSource>();
        source.clip = AudioClip::Load(clip);
        source.Play();
        return source;
    }
};

TEST_F(Audio, ClipEndsOnTheEnginesClock) {
    const AudioSource& bomb = Play("GrenadeBomb");
    // Stops 0.1 s short of the end, and the next run goes 0.1 s past it. No device takes part.
    RunFor(bomb.clip->Seconds() - 0.1f);
    EXPECT_TRUE(bomb.IsPlaying());
    RunFor(0.2f);
    EXPECT_FALSE(bomb.IsPlaying());
}

TEST_F(Audio, PlacedSoundFadesWithDistanceAndLeansToItsSide) {
    SceneObject::Create("Ears").Add<AudioListener>().SetPosition({100, 0, 0});
    AudioSource& shot = Play("Bolt");
    EXPECT_THAT(shot.Levels(), FieldsAre(1, 1)) << "a sound that is not placed is heard in full anywhere";
    shot.isPlaced = true;
    // Three units away is still full volume, while 21 units, tested last, is silence. At 10 units
    // to a side both ears are fainter, the far one more so.
    shot.SetPosition({100, 0, 3});
    EXPECT_THAT(shot.Levels(), FieldsAre(1, 1));
    for (const float side : {10.0f, -10.0f}) {
        SCOPED_TRACE(side);
        shot.SetPosition({100 + side, 0, 0});
        const StereoLevels levels = shot.Levels();
        const float nearEar = side > 0 ? levels.right : levels.left;
        EXPECT_LT(nearEar, 0.6f);
        EXPECT_LT(side > 0 ? levels.left : levels.right, nearEar);
    }
    shot.SetPosition({100, 0, 21});
    EXPECT_THAT(shot.Levels(), FieldsAre(0, 0));
}

TEST_F(Audio, SoundSwitchedOffStopsAndLeavesTheRunningOnes) {
    AudioSource& shot = Play("Bolt");
    shot.Object().SetActive(false);
    EXPECT_FALSE(shot.IsPlaying());
    EXPECT_THAT(AudioSource::AllRunning(), testing::IsEmpty());
}

TEST_F(Audio, MissingOrCutClipIsFatal) {
    const std::string whole = Assets::Read("sounds/Bolt.wav");
    // Half a file has a sound header that promises more data than follows; 14 bytes end just after
    // the 12-byte RIFF header, inside the name of the first chunk. Both must be refused on
    // loading.
    ReplaceAsset("sounds/Bolt.wav", whole.substr(0, whole.size() / 2));
    ReplaceAsset("sounds/MainHit.wav", whole.substr(0, 14));
    Restart();
    const std::pair<const char*, const char*> cases[] = {
        {"Bolt", "malformed asset sounds/Bolt.wav: it is not a whole WAV file"},
        {"MainHit", "malformed asset sounds/MainHit.wav: it is not a whole WAV file"},
        {"Polka", "missing asset sounds/Polka.wav"},
    };
    for (const auto& [name, message] : cases) {
        const std::string clip = name;
        EXPECT_THAT([&clip] { AudioClip::Load(clip); }, ThrowsMessage<FatalError>(message)) << name;
    }
}

TEST_F(Audio, MusicIsLongAndLoopsWithoutAJump) {
    constexpr std::size_t kHeaderBytes = 44;
    constexpr std::size_t kFrameBytes = 4;
    for (const char* name : {"SomethingBGM", "Enjoy It"}) {
        const AudioClip& clip = *AudioClip::Load(name);
        const std::string wav = Assets::Read(clip.Asset());
        const auto leftAt = [&](std::size_t offset) {
            std::int16_t sample = 0;
            std::memcpy(&sample, &wav[offset], sizeof sample);
            return sample;
        };
        // Assumes that the samples run from the end of a 44-byte header to the end of the file, as
        // 16-bit stereo frames of 4 bytes.
        const std::size_t last = wav.size() - kFrameBytes;
        int usualStep = 0;
        // Finds the greatest step between neighbours in the last 100 frames. The jump from the
        // last frame back to the first may be no greater: if the music moves by up to 300 there,
        // the loop may jump by 300.
        for (std::size_t at = last; at > last - 100 * kFrameBytes; at -= kFrameBytes) {
            usualStep = std::max(usualStep, std::abs(leftAt(at) - leftAt(at - kFrameBytes)));
        }
        EXPECT_GE(clip.Seconds(), 30) << name;
        EXPECT_NEAR(leftAt(kHeaderBytes), leftAt(last), usualStep) << name;
    }
}

// The device writes its mix to a file.
class RecordedAudio : public Audio {
protected:
    // SDL's disk driver writes the raw mix to the named file. The device opens on its first
    // Update, not when it is built, so setting the variables in this body is early enough.
    RecordedAudio() {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", _file.c_str(), 1);
    }
    ~RecordedAudio() override { unsetenv("SDL_AUDIODRIVER"); }

    // Of what the device plays from its update on, leaving out the first `skip` seconds.
    float PeakOfMix(float skip, float seconds) {
        const auto count = [](float time) { return static_cast<std::size_t>(time * kSamplesPerSecond); };
        // Taken before the update, because the device writes on its own and may have put out the
        // start of a sound by the time Update returns. With a skip, counting starts after the
        // update instead: a skip of 0.1 s passes over 8820 samples.
        const std::size_t before = SamplesWritten();
        device.Update();
        if (!std::filesystem::exists(_file)) throw std::runtime_error("The device did not open");
        const std::size_t first = (skip > 0 ? SamplesWritten() : before) + count(skip);
        // Waits for the device to write, without running engine frames, so the game's clock stands
        // still meanwhile.
        while (SamplesWritten() < first + count(seconds)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }

        std::ifstream file(_file, std::ios::binary);
        file.seekg(static_cast<std::streamoff>(first * sizeof(float)));
        float peak = 0;
        for (float sample = 0; file.read(reinterpret_cast<char*>(&sample), sizeof sample);) {
            peak = std::max(peak, std::abs(sample));
        }
        return peak;
    }

    AudioDevice device;

private:
    // The mix is made of floats. Before the device opens there is no file, and asking for its size
    // would throw.
    std::size_t SamplesWritten() const {
        return std::filesystem::exists(_file) ? std::filesystem::file_size(_file) / sizeof(float) : 0;
    }

    const std::filesystem::path _file = folder.Path() / "mix.raw";
};

// A long clip is streamed, while a short one plays from memory on a channel.
TEST_F(RecordedAudio, MusicAndLoopedEffectsAreHeardUntilTheyAreMutedOrStopped) {
    const std::pair<const char*, bool> cases[] = {
        // The clip, and whether it is streamed.
        {"SomethingBGM", true},
        {"Bolt", false},
        {"Enjoy It", true},
    };
    for (const auto& [clip, isStreamed] : cases) {
        SCOPED_TRACE(clip);
        AudioSource& sound = Play(clip);
        sound.loop = true;
        EXPECT_GT(PeakOfMix(0, 0.5f), 0.1f);
        // Only a streamed clip uses the mixer's music, so this tells the two ways of playing
        // apart.
        EXPECT_EQ(Mix_PlayingMusic() != 0, isStreamed);
        sound.mute = true;
        // The skipped 0.1 s lets sound that was mixed before the mute run out; after it the mix
        // must be exactly silent.
        EXPECT_EQ(PeakOfMix(0.1f, 0.2f), 0);
        sound.mute = false;
        EXPECT_GT(PeakOfMix(0.1f, 0.5f), 0.02f);
        sound.Stop();
        EXPECT_EQ(PeakOfMix(0.1f, 0.2f), 0);
    }
}

TEST_F(RecordedAudio, AShotRingsOutOnceHoweverOftenTheDeviceLooks) {
    const AudioSource& shot = Play("Bolt");
    EXPECT_GT(PeakOfMix(0, shot.clip->Seconds() + 0.1f), 0.1f);
    // No frame has run, so the source still counts as playing by the engine's clock. The second
    // update must not take that for a reason to start the clip again.
    EXPECT_EQ(PeakOfMix(0, 0.2f), 0);
}

TEST_F(RecordedAudio, MusicEndsWithItsObjectAndTheNextMayStartMuted) {
    AudioSource& first = Play("SomethingBGM");
    EXPECT_GT(PeakOfMix(0, 0.3f), 0.1f);
    first.Object().Destroy();
    // The device is not updated between the end of the first piece and the start of the next, so a
    // single update has to handle both.
    RunFrames();
    AudioSource& next = Play("Enjoy It");
    next.mute = true;
    EXPECT_EQ(PeakOfMix(0.1f, 0.2f), 0);
    next.mute = false;
    EXPECT_GT(PeakOfMix(0.1f, 0.3f), 0.02f);
}

TEST_F(RecordedAudio, CrowdedFightIsLouderThanOneShotAndDoesNotClip) {
    Play("Bolt").mute = true;
    EXPECT_EQ(PeakOfMix(0, 0.2f), 0);
    Play("Bolt");
    EXPECT_NEAR(PeakOfMix(0, 0.3f), 0.4f, 0.2f);
    for (int i = 0; i < 30; ++i) Play("GrenadeBomb");
    // Thirty blasts must peak between 0.75 and 0.95: above the single shot, which is at most 0.6,
    // and below full scale at 1.
    EXPECT_NEAR(PeakOfMix(0, 0.4f), 0.85f, 0.1f);
}

// A clip whose samples are in a form that the device does not know stops the game with the device's reason.
TEST_F(RecordedAudio, ClipOfAnUnknownSampleFormatIsFatal) {
    // The offset of the format tag in the WAV header. The tag is little-endian, so the bytes 34 12
    // read as 0x1234. The file's length stays right, so loading accepts it and only the device's
    // update fails.
    constexpr std::size_t kFormatTag = 20;
    std::string wav = Assets::Read("sounds/Bolt.wav");
    wav.replace(kFormatTag, 2, "\x34\x12");
    ReplaceAsset("sounds/Bolt.wav", wav);
    Restart();
    Play("Bolt");
    device.Update();
    EXPECT_THAT(TakeFatalMessage(),
                AllOf(StartsWith("malformed asset sounds/Bolt.wav: "), HasSubstr("0x1234")));
}

TEST_F(RecordedAudio, WithoutADeviceTheGamePlaysOn) {
    // SDL has no driver of this name, so opening fails. The sounds still count as playing, and the
    // second update does not log the failure again.
    setenv("SDL_AUDIODRIVER", "none", 1);
    for (int frame = 0; frame < 2; ++frame) {
        const AudioSource& shot = Play("Bolt");
        device.Update();
        EXPECT_TRUE(shot.IsPlaying());
    }
    EXPECT_EQ(CountLogged("Playing without sound"), 1);
}

}  // namespace
}  // namespace thicket
