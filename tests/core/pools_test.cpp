/*
 * Checks when the two pools hand out an existing copy and when they must provide another.
 * Projectiles and skill objects stay taken until they are returned, whereas a particle copy is
 * free again once it has stopped playing and its last user has been told. The particle tests run
 * on a small effect written for them, whose life of 0.5 seconds sets the waiting times.
 */
#include "characters/areas/skill_object.h"
#include "characters/weapons/default_bullet.h"
#include "core/object_pool_controller.h"
#include "core/particle_controller.h"
#include "platform/render/particle_system.h"
#include "platform/scene/scenes.h"
#include "support/engine_test.h"

namespace thicket {
namespace {

// Makes a template whose copies get the component T and nothing else, enough for tests that look
// only at the pool's bookkeeping.
template <class T>
Template<T> Bare(std::string name) {
    return {std::move(name), [](SceneObject& object) -> T& { return object.Add<T>(); }};
}

class ObjectPool : public EngineTest {
protected:
    ObjectPoolController& pool =
        Scenes::Root()
            .BuildChild("Pool",
                        [](SceneObject& object) {
                            // The lists are filled inside the callback, before the finished
                            // controller is fetched, so each test starts with known names.
                            auto& made = object.Add<ObjectPoolController>();
                            made._bulletList = {Bare<DefaultBullet>("Pea"), Bare<DefaultBullet>("Axe")};
                            made._skillObjectList = {Bare<SkillObject>("Wall")};
                        })
            .Get<ObjectPoolController>();
};

TEST_F(ObjectPool, ReleasedProjectileComesBackAsNew) {
    DefaultBullet& first = pool.GetUnusedBullet("Pea");
    // The second request comes before isUsed is set, so being handed out is enough to make a copy
    // taken.
    EXPECT_NE(&pool.GetUnusedBullet("Pea"), &first);
    first.isUsed = true;
    first.Object().SetLocalScale(Vector3(3));
    first.Object().SetLocalRotation(Euler(0, 90, 0));
    pool.ReturnToPool(first);

    EXPECT_NE(&pool.GetUnusedBullet("Axe"), &first);
    EXPECT_EQ(&pool.GetUnusedBullet("Pea"), &first);
    EXPECT_TRUE(first.IsActive());
    EXPECT_FALSE(first.isUsed);
    // An identity matrix shows that the scale of 3 and the quarter turn are gone; otherwise the
    // next shot would inherit them.
    EXPECT_EQ(first.Object().WorldMatrix(), Matrix4(1));
}

TEST_F(ObjectPool, ListsProjectilesInFlightByFirstRequest) {
    std::vector<DefaultBullet*> shots;
    for (const char* name : {"Pea", "Axe", "Pea", "Axe"}) shots.push_back(&pool.GetUnusedBullet(name));
    for (DefaultBullet* shot : shots) shot->isUsed = true;
    pool.ReturnToPool(*shots[1]);
    EXPECT_THAT(pool.CurrentUsingBullets(), testing::ElementsAre(shots[0], shots[2], shots[3]));
}

TEST_F(ObjectPool, SkillObjectIsTakenUntilItIsReturned) {
    SkillObject* wall = pool.GetUnusedSkillObject("Wall");
    EXPECT_NE(pool.GetUnusedSkillObject("Wall"), wall);
    pool.ReturnToPool(*wall);
    EXPECT_EQ(pool.GetUnusedSkillObject("Wall"), wall);
}

TEST_F(ObjectPool, UnknownNamesAreRefused) {
    // Callers must be ready for two kinds of refusal: projectiles and characters throw, while
    // grenade effects and skill objects come back as null.
    EXPECT_THROW(pool.GetUnusedBullet("Nothing"), std::out_of_range);
    EXPECT_THROW(pool.GetUnusedCharacter("Nothing"), std::out_of_range);
    EXPECT_EQ(pool.GetUnusedGrenadeEffectObject("Nothing"), nullptr);
    EXPECT_EQ(pool.GetUnusedSkillObject("Nothing"), nullptr);
    EXPECT_EQ(CountLogged("ERROR - Invalid name : Nothing", LogLevel::Info), 2);
}

class ParticlePool : public EngineTest {
protected:
    ParticlePool() {
        // The file has to be in place before the restart. Waits of 0.3 seconds fall within its
        // life of 0.5, waits of 0.7 beyond it.
        ReplaceAsset("particles/test_puff.particles", "emitter particle_dot\nburst 3\nlife 0.5\n");
        Restart();
    }

    static ParticleController& Pool() { return ParticleController::Instance(); }

    // Members are initialised before the constructor body writes the effect file, so the effect is
    // named inside the lambda and loaded when that runs.
    const Template<Particle> puff{"Puff", [](SceneObject& object) -> Particle& {
                                      auto& particle = object.Add<Particle>();
                                      particle.particle =
                                          &object.Add<ParticleSystem>(LoadParticleEffect("test_puff"));
                                      return particle;
                                  }};
    int ends = 0;
    const std::function<void()> countEnd = [this] { ++ends; };
};

TEST_F(ParticlePool, HandsOutTheFirstCopyThatIsNotPlaying) {
    Particle& first = Pool().GetUnusedParticle(puff);
    EXPECT_EQ(&Pool().GetUnusedParticle(puff), &first) << "a copy that has not started is still free";

    // TakeAt gets the first copy too, since that is still free; playing it is what makes the pool
    // turn to another.
    Pool().TakeAt(puff, kZero).Play(true);
    Particle& second = Pool().GetUnusedParticle(puff);
    EXPECT_NE(&second, &first);

    RunFor(0.7f);
    // Played this way a copy stays active after its end, so the pool has to judge by playing and
    // not by being active.
    EXPECT_TRUE(first.IsActive());
    EXPECT_EQ(&Pool().GetUnusedParticle(puff), &first) << "it has died out, though nobody switched it off";

    Pool().ReturnToPool(nullptr);
    EXPECT_TRUE(first.IsActive());
}

TEST_F(ParticlePool, AReplayStartsAPlayingEffectAfreshWhileAPlainPlayLeavesItAlone) {
    Particle& replayed = Pool().TakeAt(puff, kZero);
    replayed.Play(true);
    Particle& leftAlone = Pool().TakeAt(puff, kZero);
    leftAlone.Play(true);
    RunFor(0.3f);
    // The restarted effect now lasts until 0.8 seconds, the other still ends at 0.5, and the check
    // comes at 0.6.
    replayed.Play(true);
    leftAlone.Play(false);
    RunFor(0.3f);
    EXPECT_TRUE(replayed.IsPlaying());
    EXPECT_FALSE(leftAlone.IsPlaying());
}

TEST_F(ParticlePool, EffectReturnsItselfOnceItHasDiedOut) {
    Particle& first = Pool().PlayOnceAt(puff, kUp);
    EXPECT_NE(&Pool().GetUnusedParticle(puff), &first);
    RunFor(0.3f);
    EXPECT_TRUE(first.IsActive());
    RunFor(0.4f);
    EXPECT_FALSE(first.IsActive());
    EXPECT_EQ(&Pool().GetUnusedParticle(puff), &first);
}

TEST_F(ParticlePool, CopyIsNotHandedOutBeforeItsLastUserHasHeardOfItsEnd) {
    Particle& first = Pool().TakeAt(puff, kZero);
    first.Play(countEnd);
    RunUntil([&] { return !first.IsPlaying(); });
    // The first copy has stopped, but its action may still be waiting to be called. Handing it out
    // now would replace that action, and the count would stay at 0.
    Pool().PlayOnceAt(puff, kZero);
    RunFrames();
    EXPECT_EQ(ends, 1);
}

TEST_F(ParticlePool, SwitchingAllOffDropsTheirActions) {
    Particle& first = Pool().TakeAt(puff, kZero);
    first.Play(countEnd);
    Pool().OffAllParticle();
    EXPECT_EQ(&Pool().PlayOnceAt(puff, kZero), &first);
    // Long enough for the reused copy to die out, which would call the old action if it were still
    // attached.
    RunFor(1);
    EXPECT_EQ(ends, 0);
}

}  // namespace
}  // namespace thicket
