/*
 * The skill lock doubles as the stealth flag: it makes the knives critical, and without it
 * OffSkill does nothing. Stealth ends with a shot, a throw or the timer, whichever comes first,
 * and all three go through OffSkill, which restores her look and starts the cooldown. The area
 * charms its occupants on each aura wave and lifts the charm from one who is removed.
 */
#include "characters/roster/bency.h"

#include "characters/panel/char_info_panel.h"
#include "characters/weapons/default_bullet.h"
#include "core/particle.h"
#include "platform/render/mesh_renderer.h"

namespace thicket {
namespace {

constexpr int kFadeFrames = 30;
constexpr float kGhostAlpha = 0.3f;

}  // namespace

void Bency::Skill() {
    if (_isSkillLock || !CanAct()) return;
    FrontAttackSubFunc();
    SetSkillLock();
    SetStealth(true);
    _stealthTimer = StartSequence(TimeStealth());
    _fade = StartSequence(Fade());
}

void Bency::Fire() {
    // The lock must be read before OffSkill clears it, or no knife would be critical.
    for (DefaultBullet* knife : FireVolley(gameData.Wp1Arg())) knife->mustCritical = _isSkillLock;
    OffSkill();
}

void Bency::Throw() {
    // The base checks this too, but without the check here a refused throw would still end the
    // stealth.
    if (!CanAttack()) return;
    RosterFighter::Throw();
    OffSkill();
}

Sequence Bency::TimeStealth() {
    co_await Seconds(gameData.SkillPower());
    OffSkill();
}

Sequence Bency::Fade() {
    for (int frame = 1; frame <= kFadeFrames; ++frame) {
        // Frame 15 of 30 gives an alpha of 0.65. The fade counts frames, not seconds.
        SetAlpha(Lerp(1.0f, kGhostAlpha, static_cast<float>(frame) / kFadeFrames));
        co_await NextFrame();
    }
}

void Bency::OffSkill() {
    if (!_isSkillLock) return;
    // Left running, the timer could cut a later stealth short, and the fade would lower the alpha
    // restored below.
    StopRoutine(_stealthTimer);
    StopRoutine(_fade);
    SetStealth(false);
    SetAlpha(1);
    StartSkillCooldown();
}

void Bency::SetStealth(bool isOn) {
    _isSkillLock = isOn;
    isVisible = !isOn;
    _infoPanel->SetSkillStack("Stealth", isOn);
}

void Bency::SetAlpha(float alpha) {
    for (Material* material : _modelMaterials) material->color.a = alpha;
    for (Material* material : _weaponModelMaterials) material->color.a = alpha;
}

void BencyEffectObject::SetEffectRangeCircle() {
    LongTermEffectObject::SetEffectRangeCircle();
    _heartParticle->Object().SetLocalScale({EffectScale(), 1, EffectScale()});
}

void BencyEffectObject::PlayAuraWave() {
    for (Character* fighter : _currentInrangeList) fighter->Charm(Position());
}

void BencyEffectObject::RemoveInrangeList(Character& fighter) {
    fighter.isCharmed = false;
    TakeEffectBack(fighter);
}

}  // namespace thicket
