#include "characters/roster/shasha.h"

#include "platform/animation/animator.h"

namespace thicket {
namespace {

constexpr std::string_view kPose = "Skill";

}  // namespace

// A stick held still counts too: then her pose keeps the way she faces.
void Shasha::Move(Vector3 moveVector) {
    const bool isFree = !_isMoveLockToSkill && CanMove();
    RosterFighter::Move(moveVector);
    if (isFree) _skillDirectionVector = moveVector;
}

void Shasha::Skill() {
    if (_isSkillLock || !CanAct()) return;
    _isMoveLockToSkill = true;
    _isSkillLock = true;
    SetSkillLock();
    LookToDirection(_skillDirectionVector);
    ForcedPlayAnimation(kPose);
}

void Shasha::StopSkill() {
    if (!_isSkillLock) return;
    _isMoveLockToSkill = false;
    _isSkillLock = false;
    StartSkillCooldown();
}

void Shasha::OnFrame() {
    RosterFighter::OnFrame();
    // A shove or a fright cuts the animation short, and then its end never comes.
    if (!animator->IsPlaying(kPose)) StopSkill();
}

}  // namespace thicket
