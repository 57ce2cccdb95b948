/*
 * Turns the sticks into calls on the player's fighter, once a frame during play. HandleAttackStick
 * takes each attack stick through down, stay, cancel and up, and notes the last step in _touchA or
 * _touchB. Release reads that note to tell a tap, which goes to AttackNearest, from a drag, which
 * attacks along the aim. _isAttackInput, shared by both sticks, says whether a release may attack:
 * a press or a clear Aim sets it, HoldBack clears it.
 */
#include "match/player_ctrl.h"

#include "characters/character.h"
#include "characters/fighter_search.h"
#include "core/ray_checker.h"
#include "match/controls/joystick.h"
#include "match/game_scene.h"

namespace thicket {
namespace {

constexpr float kTapReachBeyondRange = 1;
constexpr float kRoomForAThrow = 2;

}  // namespace

void PlayerCtrl::SetCharacter(Character& fighter) {
    character = &fighter;
    fighter.SetIsPlayer(true);
    fighter.characterCtrler = this;
}

void PlayerCtrl::Move() {
    character->Move(Joystick::GetJoystick(JoystickType::Move)->direction);
}

void PlayerCtrl::NormalAttack() {
    character->Shoot();
}

void PlayerCtrl::ThrowAttack() {
    character->Throw();
}

void PlayerCtrl::SpecialSkill() {
    character->Skill();
}

void PlayerCtrl::OnFrame() {
    if (!GameScene::IsPlayGame()) return;
    HandleMoveStick();
    HandleAttackStick(JoystickType::AttackA, AttackType::Normal, _touchA);
    HandleAttackStick(JoystickType::AttackB, AttackType::Grenade, _touchB);
}

// Pulling the stick back and letting it go both stop the fighter; without those calls nothing here
// would end the last move.
void PlayerCtrl::HandleMoveStick() {
    if (Joystick::GetJoystickStay(JoystickType::Move)) Move();
    if (Joystick::GetJoystickCancel(JoystickType::Move)) character->Stop();
    if (Joystick::GetJoystickUp(JoystickType::Move)) character->Stop();
}

void PlayerCtrl::HandleAttackStick(JoystickType stick, AttackType attack, InputEvent& touch) {
    // A copy, because asking for the release clears the record.
    const CtrlEventArgs state = *Joystick::GetJoystick(stick);
    // The press alone arms the release, so a tap that never becomes a drag still attacks.
    if (Joystick::GetJoystickDown(stick)) {
        touch = InputEvent::Down;
        _isAttackInput = true;
        character->currentAttackType = attack;
    }
    if (Joystick::GetJoystickStay(stick)) {
        Aim(attack, state.direction);
        // Aim has just set or cleared the flag, so this has to follow it. A blocked aim is noted
        // as Cancel, and Release then finds neither a tap nor a drag in it.
        touch = _isAttackInput ? InputEvent::Stay : InputEvent::Cancel;
    }
    if (Joystick::GetJoystickCancel(stick)) {
        touch = InputEvent::Cancel;
        HoldBack(AttackType::Null);
    }
    if (Joystick::GetJoystickUp(stick)) {
        // A touch that ended in Cancel was not let go by choice. It is disarmed first, so that
        // Release only clears the aim.
        if (state.eventType == TouchEvent::Cancel) HoldBack(AttackType::Null);
        Release(attack, state.direction, touch);
        touch = InputEvent::Up;
        _isAttackInput = false;
    }
}

// An obstacle right in front blocks both attacks. A wall farther off blocks the shot, while a
// grenade needs more than 2 of room: at a distance of 3 it may be thrown, at 1.5 not.
bool PlayerCtrl::IsAimClear(AttackType attack) const {
    if (character->CheckBaseFrontObs()) return false;
    const float wall = character->APFrontObsDistance();
    return wall == RayChecker::result_None || (attack == AttackType::Grenade && wall > kRoomForAThrow);
}

void PlayerCtrl::Aim(AttackType attack, Vector3 direction) {
    const bool isClear = IsAimClear(attack);
    character->_attackRangeVector = direction;
    // A blocked aim switches off its own line and disarms the release, but the stick stays held,
    // so a later frame with a clear path arms it again.
    if (!isClear) return HoldBack(attack);
    _isAttackInput = true;
    character->currentAttackType = attack;
    character->currentAttackInput = AttackInputType::AIM;
    character->TurnOnOffAimLine(attack, true);
}

void PlayerCtrl::HoldBack(AttackType aimLine) {
    _isAttackInput = false;
    character->currentAttackType = AttackType::Null;
    character->currentAttackInput = AttackInputType::HOLD;
    character->TurnOnOffAimLine(aimLine, false);
}

// A stick that was pulled back, or whose aim was blocked, attacks nothing, even when the other stick has
// armed the release: the player has called that attack off.
void PlayerCtrl::Release(AttackType attack, Vector3 direction, InputEvent touch) {
    if (!_isAttackInput) return character->ClearAim();
    character->currentAttackType = AttackType::Null;
    character->_attackRangeVector = direction;
    character->TurnOnOffAimLine(attack, false);

    // Nothing new starts while a shot is still playing. A grenade's aim is cleared here; for a
    // normal attack nothing more is done.
    if (character->IsShootAnim()) {
        if (attack == AttackType::Grenade) character->ClearAim();
    } else if (touch == InputEvent::Down) {
        // Still Down means that no drag followed the press, so there is no direction to use and a
        // target has to be searched for.
        AttackNearest(attack);
    } else if (touch == InputEvent::Stay && attack == AttackType::Normal) {
        NormalAttack();
    } else if (touch == InputEvent::Stay) {
        ThrowAttack();
    }
}

void PlayerCtrl::AttackNearest(AttackType attack) {
    const bool isShot = attack == AttackType::Normal;
    // The search goes a little past the weapon's reach: a range of 6 looks for enemies up to 7
    // away.
    const float range = isShot ? character->gameData.WP1Range() : character->gameData.WP2Range();
    const std::optional<Vector3> target = FindNearstTarget(range + kTapReachBeyondRange);
    // The release has set the stick's last aim, which would hold the fighter's facing from now on.
    if (!target) return character->ClearAim();
    if (isShot) {
        character->QuickShoot(*target);
    } else {
        ShootClickAttack2(*target);
    }
}

// Measures from the player's place and leaves out fighters hidden in a bush, so a tap does not
// give them away. At equal distance the first one found stays. The result is empty when nobody
// qualifies, and the caller has to check for that.
std::optional<Vector3> PlayerCtrl::FindNearstTarget(float range) const {
    std::optional<Vector3> nearest;
    for (const Character* other : HittableFightersWithin(range, Position(), character->playerIdx)) {
        if (other->IsHiddenInBush()) continue;
        const float distance = Distance(Position(), other->Position());
        if (!nearest || distance < Distance(Position(), *nearest)) nearest = other->Position();
    }
    return nearest;
}

void PlayerCtrl::ShootClickAttack2(Vector3 nearPos) {
    // The target can lie past the weapon's range, so the throw goes to the point returned here,
    // and the end point and QuickThrow must get the same one. The facing still comes from the
    // target itself.
    const Vector3 landing = character->WithinThrowRange(nearPos);
    character->OnOffGrenadeIndicator(false);
    character->_attackRangeVector = Normalized(nearPos - Position());
    character->ForcedSetGrenadeEndPoint(landing);
    character->QuickThrow(landing);
}

}  // namespace thicket
