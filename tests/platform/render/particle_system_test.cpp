/*
 * Plays particle effects and a trail in the engine and checks the quads they paint. AddEffect
 * writes an effect's text, restarts the engine and puts the effect on a new object; a test then
 * runs frames and hands the drawable to QuadsOf, which paints it into a QuadRecorder instead of on
 * a screen. The expected numbers count on 30 frames a second.
 */
#include "platform/render/particle_system.h"

#include "platform/fault.h"
#include "platform/render/camera.h"
#include "platform/render/trail_renderer.h"
#include "platform/storage/assets.h"
#include "support/engine_test.h"

namespace thicket {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class QuadRecorder final : public Painter {
public:
    explicit QuadRecorder(const Camera& camera) : _camera(camera) {}

    const Camera& View() const override { return _camera; }
    void Draw(const Texture* /*texture*/, const Quad& quad) override { quads.push_back(quad); }
    void SetClip(std::optional<Rect> /*clip*/) override {}

    std::vector<Quad> quads;

private:
    const Camera& _camera;
};

class Particles : public EngineTest {
protected:
    ParticleSystem& AddEffect(const std::string& settings) {
        ReplaceAsset("particles/test.particles", "emitter particle_dot\n" + settings);
        Restart();
        return SceneObject::Create("Effect").Add<ParticleSystem>(LoadParticleEffect("test"));
    }

    static std::vector<Quad> QuadsOf(const Drawable& drawable) {
        SceneObject& eye = SceneObject::Create("Camera");
        eye.SetPosition({0, 0, -10});
        QuadRecorder recorder(eye.Add<Camera>());
        drawable.Paint(recorder);
        return recorder.quads;
    }

    static Vector3 Middle(const Quad& quad) { return (quad[0].position + quad[2].position) / 2.0f; }
};

TEST_F(Particles, AnEffectPlaysForItsDelayDurationAndLongestLifeWhateverChanceGives) {
    // 0.21 + 0.3 + 0.99 is 1.5 seconds, or 45 frames. The end depends on the longest life that
    // could be drawn, not on the one that was, so it falls on the same frame in each round.
    ParticleSystem& effect = AddEffect("burst 1\ndelay 0.21\nduration 0.3\nlife 0.05 0.99");
    for (int round = 0; round < 5; ++round) {
        effect.Play();
        RunFrames(45);
        EXPECT_TRUE(effect.IsPlaying());
        RunFrames(1);
        EXPECT_FALSE(effect.IsPlaying());
        EXPECT_THAT(QuadsOf(effect), IsEmpty());
    }
}

TEST_F(Particles, ALoopDiesOutAfterStopAndEndsAtOnceWhenDeactivated) {
    ParticleSystem& effect = AddEffect("loop\nrate 20\nlife 0.5");
    effect.SetActive(false);
    // Played while it is off, the loop must still be under way once its object is on again. At 20
    // a second and 0.5 seconds of life, about 10 are then alive.
    effect.Play();
    RunFor(1);
    effect.SetActive(true);
    RunFor(3);
    EXPECT_NEAR(QuadsOf(effect).size(), 10, 1);

    effect.Stop();
    RunFor(0.3f);
    // After 0.3 seconds the youngest particles have up to 0.2 left; after 0.6 they are gone.
    EXPECT_TRUE(effect.IsPlaying());
    RunFor(0.3f);
    EXPECT_FALSE(effect.IsPlaying());

    effect.Play();
    RunFor(1);
    effect.SetActive(false);
    EXPECT_FALSE(effect.IsPlaying());
    EXPECT_THAT(QuadsOf(effect), IsEmpty());
}

TEST_F(Particles, TheyFlyWithTheObjectsTurnAndScaleAndOnlyLocalOnesFollowIt) {
    const std::string thrown = "burst 1\nshape cone 0\nspeed 3\ngravity 2\nlife 2\nsize 0.5\n";
    ParticleSystem& effect = AddEffect(thrown + "emitter particle_dot\nlocal\n" + thrown);
    effect.Object().SetRotation(Euler(0, 90, 0));
    effect.Object().SetLocalScale(Vector3(2));
    effect.Play();
    RunFrames(31);
    // Moved after the last frame, so painting alone has to carry the local particle along to z =
    // 7.
    effect.SetPosition({0, 0, 7});

    const std::vector<Quad> quads = QuadsOf(effect);
    ASSERT_THAT(quads, SizeIs(2));
    // In one second of flight the particle goes 3 * 2 = 6 along x, since the turn points forward
    // to the right, and falls 0.5 * 2 * 2 = 2. Its side is 0.5 * 2 = 1.
    EXPECT_THAT(Middle(quads[0]), IsNear(Vector3(6, -2, 0), 0.01f));
    EXPECT_THAT(Middle(quads[1]), IsNear(Vector3(6, -2, 7), 0.01f));
    for (const Quad& quad : quads) EXPECT_NEAR(Distance(quad[0].position, quad[1].position), 1, 0.01f);
}

TEST_F(Particles, DustIsLeftAlongAWalkButNotAlongAJump) {
    ParticleSystem& effect = AddEffect("loop\nper_unit 2\nlife 9");
    effect.Play();
    // The step from 0 to 2 leaves 2 * 2 = 4 particles, half a unit apart; the one of 38 counts as
    // a jump and leaves none.
    for (const float x : {0.0f, 0.0f, 2.0f, 40.0f}) {
        effect.SetPosition({x, 0, 0});
        RunFrames();
    }
    const std::vector<Quad> quads = QuadsOf(effect);
    ASSERT_THAT(quads, SizeIs(4));
    EXPECT_THAT(Middle(quads.back()), IsNear(Vector3(0.5f, 0, 0), 0.01f));
}

TEST_F(Particles, AMalformedEffectIsNamedWithItsLine) {
    for (const char* line : {"bursts 3", "shape box 1", "life 0", "rate -1", "size 1 2 3", "color"}) {
        EXPECT_THAT([&] { AddEffect(line); },
                    testing::ThrowsMessage<FatalError>(HasSubstr("test.particles, line 2")))
            << line;
    }
}

TEST_F(Particles, EveryShippedEffectLoads) {
    for (const std::string& name : Assets::List("particles", ".particles")) {
        EXPECT_NO_THROW(LoadParticleEffect(name));
    }
}

TEST_F(Particles, ATrailKeepsOnlyItsLastMomentsAndStartsAfreshWhenReused) {
    TrailRenderer& trail = SceneObject::Create("Shot").Add<TrailRenderer>();
    trail.seconds = 0.21f;
    for (int frame = 0; frame < 30; ++frame) {
        trail.Object().Translate(kRight);
        RunFrames();
    }
    // 0.21 seconds are 6.3 frames, so seven segments of one unit are kept, from 23 to 30. The tail
    // has narrowed to a point, and the newest end has the full width.
    const std::vector<Quad> quads = QuadsOf(trail);
    ASSERT_THAT(quads, SizeIs(7));
    EXPECT_THAT(quads.front()[0].position, IsNear(Vector3(23, 0, 0), 0.001f));
    EXPECT_NEAR(Distance(quads.back()[2].position, quads.back()[3].position), trail.width, 0.001f);

    // Were the old points kept, the next frame would draw a trail from 30 back to 0.
    trail.SetActive(false);
    trail.SetPosition(kZero);
    trail.SetActive(true);
    RunFrames();
    EXPECT_THAT(QuadsOf(trail), IsEmpty());
}

}  // namespace
}  // namespace thicket
