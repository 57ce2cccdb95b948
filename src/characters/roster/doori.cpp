/*
 * A throw uses the weapon's values with a lifetime of its own, and the skill clears the waits on
 * the player's sticks. The area counts down in game time, strikes everyone it finds at each pulse
 * and disables itself after the last.
 */
#include "characters/roster/doori.h"

#include "characters/game_time.h"
#include "core/particle.h"
#include "match/controls/joystick.h"

namespace thicket {
namespace {

constexpr int kPulses = 6;

}  // namespace

void Doori::Throw() {
    if (!CanAttack()) return;
    WP2Args args = gameData.Wp2Arg();
    args.lifeTime = Global::DOORI_SKILL_TIME;
    LaunchGrenade(args);
}

void Doori::Skill() {
    if (!CanAct()) return;
    // Without a joystick there is nothing to clear, but the skill still goes on cooldown.
    if (Joystick* joystick = PlayerJoystick()) {
        joystick->SetJoystickCoolTime(Joystick::kMainStick, 0, true);
        joystick->SetJoystickCoolTime(Joystick::kThrowStick, 0, true);
    }
    StartSkillCooldown();
}

void DooriEffectObject::Disable() {
    LongTermEffectObject::Disable();
    // At zero, the first pulse of the next use comes on its first frame; the other five follow at
    // half-second steps, 2.5 seconds in all.
    _dt = 0;
    _count = 0;
}

void DooriEffectObject::OnFrame() {
    LongTermEffectObject::OnFrame();
    // Checked after the base update, so an area no longer in use does not beat.
    if (!isUsed) return;
    _dt -= GameDelta();
    if (_dt > 0) return;
    _dt += _wt;
    Bomb();
    if (++_count == kPulses) Disable();
}

void DooriEffectObject::Bomb() {
    PlayEffect();
    for (Character* fighter : Search()) fighter->Hit(attackerIdx, _args.damage);
}

void DooriEffectObject::PlayEffect() {
    PlaceEffectParticle(kZero, {EffectScale(), 1, EffectScale()}).Play(true);
}

}  // namespace thicket
