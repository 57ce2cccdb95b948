/*
 * Skill loads the charges and starts a colour routine that would run for ever by itself. Fire ends
 * it: the shot that spends the last charge stops the routine, restores the colour and closes the
 * skill.
 */
#include "characters/roster/wingky.h"

#include "platform/render/mesh_renderer.h"

namespace thicket {
namespace {

constexpr int kPulseFrames = 27;
// Level 13 leaves green and blue at about 0.49. From level 26 on the result is below 0, and the
// clamp holds it at full red.
constexpr float kPulseStep = 10.0f / 255;

}  // namespace

void Wingky::Skill() {
    if (!CanCharge()) return;
    LoadCharges(Global::WINGKY_SKILL_COUNT);
    _weaponColorRoutine = StartSequence(PulseWeapon());
    _wp1Cooldown = gameData.WP1Cooltime() * gameData.SkillPower();
}

void Wingky::Fire() {
    ChargedFighter::Fire();
    // The last charged shot still has its short reload ahead, so only a plain shot takes the bonus away.
    if (!HasCharge()) {
        _wp1Cooldown = 0;
        return;
    }
    SpendCharge();
    if (HasCharge()) return;
    // Stop first, then reset: a routine still running would redden the bow again on its next
    // frame.
    StopRoutine(_weaponColorRoutine);
    ReddenWeapon(0);
    StopSkill();
}

Sequence Wingky::PulseWeapon() {
    int level = 0;
    for (int direction = 1;; direction = -direction) {
        for (int frame = 0; frame < kPulseFrames; ++frame) {
            level += direction;
            ReddenWeapon(level);
            co_await NextFrame();
        }
        co_await NextFrame();
    }
}

void Wingky::ReddenWeapon(int level) {
    const float rest = Clamp01(1 - static_cast<float>(level) * kPulseStep);
    for (Material* material : _weaponModelMaterials) material->color = {1, rest, rest, 1};
}

}  // namespace thicket
