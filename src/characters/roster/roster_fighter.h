// What the twenty playable fighters share: a main weapon, a throw, and the small ways in which these differ.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "characters/character.h"
#include "characters/weapons/shooters.h"
#include "core/global.h"

namespace thicket {

class RosterFighter : public Character {
public:
    enum class Pattern { Single, Row, Fan };
    enum class AimLine { Single, Fan, ThroughWalls };

    struct Traits {
        Pattern pattern = Pattern::Single;
        AimLine aimLine = AimLine::Single;

        // A heavy shot reveals the fighter in a bush, is animated and starts the stick's cooldown. A light
        // one does none of that, so the player may fire again at once.
        bool hasHeavyShot = false;
        bool flashesOnEveryHit = false;  // Also on one too weak to take a point.
        std::string_view shootSound = Global::SOUND_SFX_SHOOT_BOLT;
    };

    void Initialize() override;
    void Move(Vector3 moveVector) override;
    void Shoot() final;
    void Throw() override;
    void Skill() override {}
    void LoseHp(float value) override;

protected:
    explicit RosterFighter(const Traits& traits);

    // One attack with the main weapon.
    virtual void Fire() { FireVolley(gameData.Wp1Arg()); }
    virtual bool CanAttack() const { return CanAct() && !_isMoveLockToSkill; }

    // The projectiles that leave together, with their flash and their sound.
    std::vector<DefaultBullet*> FireVolley(const WP1Args& args, std::size_t muzzle = 0);

    // As many shots as the weapon counts, each followed by the pause and each along the facing of its
    // moment. A burst runs on the engine's clock and only its fighter's death stops it.
    using ShotAction = std::function<void(int shot)>;
    static constexpr float kBurstPause = 7.0f / 30;
    void StartBurst(float pause, ShotAction fire, std::function<void()> atEnd = {});
    void FireBurst();

    void StartSkillCooldown() { StartSkillCooldown(gameData.SkillCooltime()); }
    void StartSkillCooldown(float time);

private:
    Sequence Burst(int shots, float pause, ShotAction fire, std::function<void()> atEnd);
    void SetUpAimLine();
    void PlayShootParticle();
    void PlayWP1ShootSound() const override;

    Traits _traits;
    std::unique_ptr<BaseShooter> _bulletShooter;
};

}  // namespace thicket
