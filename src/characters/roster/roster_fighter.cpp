/*
 * The traits set one fighter apart from another: the pattern picks the shooter once, in the
 * constructor, and the rest are read as the fighter is set up, shoots or is hurt. Shoot makes the
 * check and then calls the virtual Fire, which looses one volley by default; burst fighters start
 * a routine there that fires repeatedly. Subclasses override Fire and not Shoot, so the check and
 * the heavy-shot steps hold for them all.
 */
#include "characters/roster/roster_fighter.h"

#include "characters/indicators/fw_range_indicator.h"
#include "core/particle_controller.h"
#include "core/sound_controller.h"

namespace thicket {
namespace {

std::unique_ptr<BaseShooter> MakeShooter(RosterFighter::Pattern pattern) {
    if (pattern == RosterFighter::Pattern::Row) return std::make_unique<MultyShooter>();
    if (pattern == RosterFighter::Pattern::Fan) return std::make_unique<RadialShooter>();
    return std::make_unique<SingleShooter>();
}

}  // namespace

RosterFighter::RosterFighter(const Traits& traits)
    : _traits(traits), _bulletShooter(MakeShooter(traits.pattern)) {}

void RosterFighter::Initialize() {
    GetMeshs();
    SetUpAimLine();
    Character::Initialize();
}

// The aim line is chosen apart from the pattern: Bebee fires a row but keeps the single line.
void RosterFighter::SetUpAimLine() {
    const float range = gameData.WP1Range();
    switch (_traits.aimLine) {
        case AimLine::Single: _fwRgIndicator->Setting({range}); break;
        case AimLine::Fan:
            _fwRgIndicator->Setting(
                {range, ShootType::RADIAL, gameData.WP1ShootCount(), gameData.WP1MultyInterval()});
            break;
        case AimLine::ThroughWalls: _fwRgIndicator->Setting({range}, Global::LAYER_WIFI_BLOCK); break;
    }
}

void RosterFighter::Move(Vector3 moveVector) {
    if (_isMoveLockToSkill || !CanMove()) return;
    // A stick at rest sends zero. Skipping it keeps the last direction walked, without which a
    // dash would have nowhere to go.
    if (moveVector != kZero) _skillDirectionVector = moveVector;
    Character::Move(moveVector);
}

void RosterFighter::Shoot() {
    if (!CanAttack()) return;
    if (_traits.hasHeavyShot) FrontAttackSubFunc();
    // Fire returns before a burst is over, so the steps below run while later shots are still to
    // come.
    Fire();
    ShowFWRange(false);
    if (_traits.hasHeavyShot) BackShootSubFunc();
}

void RosterFighter::Throw() {
    if (CanAttack()) Character::Throw();
}

void RosterFighter::LoseHp(float value) {
    if (!_traits.flashesOnEveryHit) {
        Character::LoseHp(value);
    } else if (CanBeHurt()) {
        // A hit of 0.6 floors to 0 and is still passed on, which is how a weak hit gets its flash.
        GetDamage(FloorToInt(value));
    }
}

std::vector<DefaultBullet*> RosterFighter::FireVolley(const WP1Args& args, std::size_t muzzle) {
    // The weapon's one interval goes in both as angle and as distance, and the shooter uses what
    // its pattern needs.
    const BulletShootArgs shot{.shooterIdx = playerIdx,
                               .startPoint = _mainAttackPoints.at(muzzle)->Position(),
                               .direction = Facing(),
                               .count = args.shootCount,
                               .angle = args.interval,
                               .distance = args.interval};
    // A single bullet is wrapped in a vector, so callers can loop over the volley whatever the
    // pattern.
    std::vector<DefaultBullet*> volley = _traits.pattern == Pattern::Single
                                             ? std::vector{_bulletShooter->Shoot(shot, args)}
                                             : _bulletShooter->Shoots(shot, args);
    PlayShootParticle();
    PlayWP1ShootSound();
    return volley;
}

void RosterFighter::FireBurst() {
    // The weapon's values are captured as the burst starts, so a later change to them does not
    // reach the shots still to come.
    StartBurst(kBurstPause, [this, args = gameData.Wp1Arg()](int) { FireVolley(args); });
}

void RosterFighter::StartBurst(float pause, ShotAction fire, std::function<void()> atEnd) {
    StartSequence(Burst(gameData.WP1ShootCount(), pause, std::move(fire), std::move(atEnd)));
}

// Both functions are taken by value so that they live in the coroutine's frame through the pauses.
// References would dangle once StartBurst returns.
Sequence RosterFighter::Burst(int shots, float pause, ShotAction fire, std::function<void()> atEnd) {
    for (int shot = 0; shot < shots; ++shot) {
        fire(shot);
        // The pause follows the last shot too: three shots at 7/30 of a second end after 0.7
        // seconds, and only then does atEnd run.
        co_await Seconds(pause);
    }
    // FireBurst gives no atEnd, and calling an empty std::function throws.
    if (atEnd) atEnd();
}

void RosterFighter::PlayShootParticle() {
    Particle& flash =
        ParticleController::Instance().TakeAt(_shootParticle, _mainAttackPoints.front()->Position());
    flash.Object().SetRotation(rotateAxis->Rotation());
    flash.Play(true);
}

void RosterFighter::PlayWP1ShootSound() const {
    SoundController::PlaySFXAt(_traits.shootSound, Position());
}

void RosterFighter::StartSkillCooldown(float time) {
    SetSkillCoolTime(time, false);
    PlaySkillCoolTime();
}

}  // namespace thicket
