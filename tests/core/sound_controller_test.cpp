/*
 * Runs a real sound service and checks how it hands out effect players, mutes sounds and keeps
 * music going. The fixture adds the service to the root object and runs frames before any test
 * body starts. The helpers dereference what the service returns, so they rely on that order.
 */
#include "core/sound_controller.h"

#include "content/sound_service.h"
#include "core/global.h"
#include "data/data_controller.h"
#include "platform/scene/scenes.h"
#include "support/engine_test.h"

namespace thicket {
namespace {

class Sound : public EngineTest {
protected:
    Sound() {
        SoundController::PlaySFXAt(Global::SOUND_SFX_MAIN_HIT, kZero);  // Harmless while there is no service.
        AddSoundService(Scenes::Root());
        RunFrames();
    }

    // Instance gives a pointer, which has nothing to point to until the constructor has added the
    // service.
    static SoundController& Service() { return *SoundController::Instance(); }
    static AudioPlayer& Shoot() { return *Service().PlaySFXSound(Global::SOUND_SFX_SHOOT_BOLT); }
};

TEST_F(Sound, EffectPlayersGrowWithTheCrowdAndAreReused) {
    for (const char* name : {"SFXPlayer0", "SFXPlayer1", "SFXPlayer2"}) {
        EXPECT_EQ(Shoot().Object().Name(), name);
    }
    const float clipSeconds = AudioClip::Load(Global::SOUND_SFX_SHOOT_BOLT)->Seconds();
    // A tenth of a second before the first clips end, all three players are still busy, so the
    // next shot needs a fourth.
    RunFor(clipSeconds - 0.1f);
    EXPECT_EQ(Shoot().Object().Name(), "SFXPlayer3") << "a player is busy until its clip is over";
    // Now the first three clips are over by a tenth of a second, and the lowest free player is
    // taken again.
    RunFor(0.2f);
    EXPECT_EQ(Shoot().Object().Name(), "SFXPlayer0");
}

TEST_F(Sound, ANewEffectPlayerStartsItsShotOnce) {
    const AudioSource& shot = Shoot().Object().Get<AudioSource>();
    // The number is taken right after the shot; a second start in the following frames would
    // change it.
    const std::int64_t play = shot.PlayNumber();
    RunFrames(2);
    EXPECT_EQ(shot.PlayNumber(), play);
}

TEST_F(Sound, EachSwitchMutesItsOwnSoundsAtOnce) {
    const AudioPlayer& music = *Service().PlayBGM(Global::SOUND_BGM_HOME, true);
    const AudioPlayer& shot = Shoot();
    DataController::Instance().Option().SFXMute = true;
    // Applies the changed option to the players. The shot already sounding goes mute, and so does
    // one started afterwards.
    Service().SetMuteFromData();
    EXPECT_TRUE(shot.Mute());
    EXPECT_TRUE(Shoot().Mute());
    EXPECT_FALSE(music.Mute());

    DataController::Instance().Option().BGMMute = true;
    Service().SetMuteFromData();
    EXPECT_TRUE(music.Mute());
}

TEST_F(Sound, MusicPlaysOnThroughASceneChangeAndAnUnknownName) {
    const AudioPlayer& music = *Service().PlayBGM(Global::SOUND_BGM_GAME, true);
    Scenes::Register(0, [](SceneObject&) {});
    Scenes::Load(0);
    // Runs a second past the end of the clip, so the music can only be playing still if it
    // repeats.
    RunFor(music.Clip()->Seconds() + 1);

    // An unknown name gives null and one error, and leaves the current music alone.
    EXPECT_EQ(Service().PlayBGM("Polka", true), nullptr);
    EXPECT_EQ(CountLogged("ERROR : Invalid filename : Polka", LogLevel::Error), 1);
    EXPECT_TRUE(music.IsPlaying());
    Service().StopBGM();
    EXPECT_FALSE(music.IsPlaying());
}

}  // namespace
}  // namespace thicket
