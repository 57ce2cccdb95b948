/*
 * Skill starts Burrow, a routine that sinks the body, waits underground and raises it again. Two
 * flags tell Move what to do meanwhile: outside the burrow he walks as usual, while sinking or
 * rising he stays put, and in between he crawls through SkillMove.
 */
#include "characters/roster/wormi.h"

#include "characters/game_time.h"
#include "platform/services/log.h"

namespace thicket {
namespace {

constexpr float kCrawlShare = 0.5f;
constexpr int kPhaseFrames = 10;
constexpr float kHopStep = 0.05f;
constexpr float kDiveStep = 0.7f;

}  // namespace

void Wormi::Fire() {
    const WP1Args args = gameData.Wp1Arg();
    Log::Info("{}", args.shootCount);
    // The lambda holds its own copy of the values, since the volleys outlive this call. The
    // remainder alternates 0 and 1 from shot to shot.
    StartBurst(kBurstPause / 2, [this, args](int shot) { FireVolley(args, shot % 2); });
}

void Wormi::Move(Vector3 moveVector) {
    if (!_isSkill) {
        RosterFighter::Move(moveVector);
    } else if (!_isSkilling && CanMove()) {
        SkillMove(moveVector);
    }
}

void Wormi::SkillMove(Vector3 moveVector) {
    // Only the base speed is halved; the bonus counts in full.
    const float speed = PlayerSpeedBonus() + gameData.moveSpeed * kCrawlShare;
    StepOnGround(Normalized(Flattened(moveVector)) * speed * GameDelta());
}

void Wormi::Skill() {
    if (CanAttack()) StartSequence(Burrow());
}

// Sinking and rising count frames; only the time underground stands still in a pause.
Sequence Wormi::Burrow() {
    // CanAttack is false from here until the closing SetBurrowing, so Skill cannot start a second
    // burrow over this one.
    SetBurrowing(true);
    SetSkillLock();
    for (int frame = 0; frame < 2 * kPhaseFrames; ++frame) {
        // Ten frames up by 0.05 and ten down by 0.7 leave the parts 6.5 lower. The rise mirrors
        // this, 7 up and 0.5 down, so changing one step or count here needs the same change there.
        Lift(frame < kPhaseFrames ? kHopStep : -kDiveStep);
        co_await NextFrame();
    }

    _isSkilling = false;
    for (float elapsed = 0; elapsed < Global::WORMI_SKILL_TIME; elapsed += GameDelta()) {
        co_await NextFrame();
    }
    _isSkilling = true;

    for (int frame = 0; frame < 2 * kPhaseFrames; ++frame) {
        LeaveWalls();
        Lift(frame < kPhaseFrames ? kDiveStep : -kHopStep);
        co_await NextFrame();
    }
    // Keeps the height and sets the sideways offsets to zero.
    for (SceneObject* part : _skillTargets) part->SetLocalPosition(kUp * part->LocalPosition().y);
    SetBurrowing(false);
    StartSkillCooldown();
}

void Wormi::SetBurrowing(bool isBurrowing) {
    _isSkill = isBurrowing;
    _isSkilling = isBurrowing;
    isVisible = !isBurrowing;
    hitTriggerObject->SetActive(!isBurrowing);
    _burrowMark->SetActive(isBurrowing && isPlayer);
    ControllLock(isBurrowing);
}

void Wormi::Lift(float height) {
    for (SceneObject* part : _skillTargets) part->SetLocalPosition(part->LocalPosition() + kUp * height);
}

void WormiEffectObject::Enable() {
    LongTermEffectObject::Enable();
    model->SetLocalScale(Vector3(Radius()));
}

}  // namespace thicket
