// How a fighter aims and attacks, and what the player's controls show of it.
#include "characters/character.h"
#include "characters/indicators/fw_range_indicator.h"
#include "characters/indicators/grenade_range_indicator.h"
#include "characters/obstacle_ray.h"
#include "characters/weapons/grenade_shooter.h"
#include "match/controls/joystick.h"
#include "match/player_ctrl.h"

namespace thicket {
namespace {

constexpr float kFrontReach = 1;
constexpr float kAimReach = 2;
constexpr float kArcHeight = 4;

}  // namespace

// The ray starts at the fighter's own position and not at the attack point, so a wall standing
// between the two is found as well.
bool Character::CheckBaseFrontObs() const {
    const Vector3 front = Flattened(_subAttackPoint->Position() - Position());
    return ObstacleDistance(AtRayHeight(Position()), front, kFrontReach, Global::LAYER_WP2_BLOCK).has_value();
}

// Starts at the attack point and follows the aim, which is zero when not aiming, so the answer has
// meaning just while an aim is held.
float Character::APFrontObsDistance() const {
    return ObstacleDistance(_subAttackPoint->Position(), _attackRangeVector, kAimReach,
                            Global::LAYER_WP2_BLOCK)
        .value_or(RayChecker::result_None);
}

// Turning off is never refused, or a stick let go during a stun would leave its line showing.
void Character::TurnOnOffAimLine(AttackType attackType, bool isOn) {
    if (!isOn) return TurnOffAllPreLine();
    // Other fighters aim too, but their lines are not shown to the player.
    if (!isPlayer || !CanAct()) return;
    if (attackType == AttackType::Normal) ShowFWRange(true);
    if (attackType == AttackType::Grenade) SetGrenadeRange();
}

void Character::TurnOffAllPreLine() {
    OnOffGrenadeIndicator(false);
    ShowFWRange(false);
}

void Character::ShowFWRange(bool isOn) {
    _fwRgIndicator->OnOffIndicator(isOn);
}

void Character::OnOffGrenadeIndicator(bool isOn) {
    _grndRgIndicator->SetActive(isOn);
}

void Character::SetGrenadeRange() {
    OnOffGrenadeIndicator(true);
    // The effect range is a diameter: a range of 6 draws a circle of radius 3, the same half that
    // the area searches when it bursts.
    _grndRgIndicator->Setting(kArcHeight, gameData.WP2EffectRange() / 2);
    _grndRgIndicator->Search(AtRayHeight(_subAttackPoint->Position()), _attackRangeVector,
                             gameData.WP2Range());
}

void Character::ForcedSetGrenadeEndPoint(Vector3 pos) {
    _grndRgIndicator->ForcedChangeEndPoint(pos);
}

Vector3 Character::WithinThrowRange(Vector3 target) const {
    const Vector3 offset = target - Position();
    const float range = gameData.WP2Range();
    // With a range of 10, a target 15 away becomes the point 10 away in the same direction. A
    // target on the fighter's own spot is returned as it is, so no zero vector gets normalized.
    return Length(offset) <= range ? target : Position() + Normalized(offset) * range;
}

void Character::QuickShoot(Vector3 target) {
    if (!CanAct()) return;
    // Shoot takes no target, so the fighter has to be turned toward it first.
    LookToDirection(target - Position());
    Shoot();
    ClearAim();
}

void Character::QuickThrow(Vector3 target) {
    // Throw checks this too, but by then a refused throw would already have turned the fighter and
    // moved the end point.
    if (!CanAct()) return;
    LookToDirection(target - Position());
    // Has to come before Throw, because LaunchGrenade takes the flight's points from the
    // indicator, even for a fighter whose indicator is not shown.
    ForcedSetGrenadeEndPoint(target);
    Throw();
    ClearAim();
}

void Character::Throw() {
    if (!CanAct()) return;
    FrontAttackSubFunc();
    LaunchGrenade(gameData.Wp2Arg());
    BackThrowSubFunc();
}

void Character::LaunchGrenade(const WP2Args& args) {
    // The grenade flies along the points the indicator holds, so what the player saw while aiming
    // is what gets thrown.
    GrenadeShooter::Throw({playerIdx, _subAttackPoint->Position(), _grndRgIndicator->TriPoint()}, args);
    OnOffGrenadeIndicator(false);
}

void Character::Skill() {
    FrontAttackSubFunc();
    // Passed as a grenade because PlayAnimation picks no attack state for the Skill type; this way
    // the Sub weapon's Shoot state plays.
    PlayAnimation(_isMove, AttackType::Grenade, AttackInputType::SHOOT);
    currentAttackInput = AttackInputType::NONE;
}

void Character::FrontAttackSubFunc() {
    if (isBush) ForcedShowInBushAttack();
}

void Character::BackShootSubFunc() {
    PlayAnimation(_isMove, AttackType::Normal, AttackInputType::SHOOT);
    // If type and input were left standing, PlayAnimation would start the shot again once the
    // fighter was back in Idle or Run. With Null it lets the running shot play out.
    ClearAim();
    StartStickCooldown(Joystick::kMainStick, WP1CoolTime());
}

void Character::BackThrowSubFunc() {
    PlayAnimation(_isMove, AttackType::Grenade, AttackInputType::SHOOT);
    ClearAim();
    StartStickCooldown(Joystick::kThrowStick, WP2CoolTime());
}

void Character::ClearAim() {
    currentAttackType = AttackType::Null;
    currentAttackInput = AttackInputType::NONE;
    _attackRangeVector = kZero;
}

float Character::WP1CoolTime() const {
    // A cooldown of 3 seconds with 0.5 taken off gives 2.5.
    return gameData.WP1Cooltime() - _wp1Cooldown;
}

float Character::WP2CoolTime() const {
    return gameData.WP2Cooltime() - _wp2Cooldown;
}

Joystick* Character::PlayerJoystick() const {
    // The cast gives null for any other controller and for none at all, so the callers below need
    // just one check.
    const auto* player = dynamic_cast<const PlayerCtrl*>(characterCtrler);
    return player != nullptr ? player->joystick : nullptr;
}

void Character::StartStickCooldown(int stick, float time) {
    if (Joystick* joystick = PlayerJoystick()) {
        joystick->SetJoystickCoolTime(stick, time, false);
        joystick->PlayAttackCooltime(stick);
    }
}

void Character::SetSkillLock() {
    if (Joystick* joystick = PlayerJoystick()) joystick->SetSkillLock();
}

void Character::SetSkillCoolTime(float time, bool isResetTime) {
    if (Joystick* joystick = PlayerJoystick()) {
        joystick->SetJoystickCoolTime(Joystick::kSkillButton, time, isResetTime);
    }
}

void Character::PlaySkillCoolTime() {
    if (Joystick* joystick = PlayerJoystick()) joystick->PlaySkillCooltime();
}

void Character::ControllLock(bool isOn) {
    // The meaning turns round here: a lock that is on makes the attack sticks not interactive.
    if (Joystick* joystick = PlayerJoystick()) joystick->SetAttackJoystickInteractive(!isOn);
}

}  // namespace thicket
