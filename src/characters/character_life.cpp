// A fighter's hit points and its way from Alive through Falldown to Death, and back through Revive.
#include <algorithm>

#include "characters/character.h"
#include "characters/character_model.h"
#include "characters/panel/char_info_panel.h"
#include "core/function.h"
#include "core/particle_controller.h"
#include "data/quest_controller.h"
#include "match/character_spawn_controller.h"
#include "match/game_scene.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"

namespace thicket {
namespace {

// Seconds that the fallen model stays in view before FlowFallDown switches it off and calls Death.
constexpr float kFallDownTime = 1;
constexpr float kReviveTime = 1;
constexpr float kHealInterval = 5;
constexpr float kDotInterval = 1;
constexpr float kFlashStep = 0.1f;
constexpr float kFallEffectHeight = 0.02f;

}  // namespace

// The layer test comes first, so a collider of the fighter on another layer gives null just as a
// stranger's does. Callers have to expect null.
Character* Character::OfHitTrigger(const Collider& collider) {
    const SceneObject& object = collider.Object();
    return Function::CheckLayerName(object, Layer::HitTrigger) ? object.FindInParents<Character>() : nullptr;
}

void Character::Hit(float value) {
    if (IsAlive()) LoseHp(value);
}

void Character::Hit(int shooterIdx, float value) {
    if (!IsHittable(shooterIdx)) return;
    // Noted before the damage is dealt, because a deadly hit reaches FallDown within LoseHp, and
    // the kill notice there reads it.
    _lastAttacker = shooterIdx;
    if (shooterIdx == kPlayerIdx) {
        QuestController::Instance().RecordDailyQuestData(DailyRecordType::Damage, FloorToInt(value));
    }
    LoseHp(value);
}

// Rounds down before testing: 7.9 costs 7 points, while 0.6 or a negative value costs none and
// starts no flash.
void Character::LoseHp(float value) {
    const int damage = FloorToInt(value);
    if (CanBeHurt() && damage > 0) GetDamage(damage);
}

// Lets hp drop below zero for now: 30 points hit by 50 leave -20, and Death later sets it to 0.
// The panel is told the full damage and clamps its own figure.
void Character::GetDamage(int damage) {
    hp -= damage;
    _infoPanel->GetDamage(damage, Color::Red);
    ShowHpFill();
    // Two flashes running at once would overwrite each other's tint, so the earlier one ends
    // before the new one starts.
    StopRoutine(_hitFlash);
    _hitFlash = StartSequence(FlashOnHit());
    if (CheckDeath()) FallDown();
}

// Does nothing at full health. Otherwise the panel gets the amount before the cap: at 95 of 100, a
// heal of 20 shows +20 and leaves hp at 100.
void Character::AddHp(float value) {
    if (hp >= gameData.hp) return;
    const int amount = FloorToInt(value);
    hp = std::min(hp + amount, gameData.hp);
    _infoPanel->GetHeal(amount);
    ShowHpFill();
}

void Character::ShowHpFill() {
    // Both casts matter, as dividing the integers would give 0 for any value from zero up to just
    // below full.
    _infoPanel->SetHpFill(static_cast<float>(hp) / static_cast<float>(gameData.hp));
}

Sequence Character::FlashOnHit() {
    for (int blink = 0; blink < 2; ++blink) {
        TintModel(Color::Red);
        co_await Seconds(kFlashStep);
        TintModel(Color::White);
        co_await Seconds(kFlashStep);
    }
}

// Replaces the colour but keeps each material's own alpha, so a flash doesn't undo a fade.
void Character::TintModel(Color color) {
    for (Material* material : _modelMaterials) material->color = color.WithAlpha(material->color.a);
}

// The clock runs only while the fighter is hurt. The call that brings it to 5 seconds still
// returns, and the next one heals and carries the surplus over: 5.02 leaves 0.02.
void Character::Regenerate(float dt) {
    if (hp >= gameData.hp) return;
    if (_timeHealDT < kHealInterval) {
        _timeHealDT += dt;
        return;
    }
    _timeHealDT -= kHealInterval;
    AddHp(static_cast<float>(gameData.hpRegen));
}

// Unlike Regenerate, this adds the time first and can deal damage in the same call. The clock
// keeps its part of a second when the buff ends, so the next buff may bite sooner.
void Character::TakeDamageOverTime(float dt) {
    const float damage = BuffValue(BuffType::DOTDMG);
    if (damage == 0) return;
    _dotDT += dt;
    if (_dotDT < kDotInterval) return;
    _dotDT -= kDotInterval;
    Hit(damage);
}

void Character::FallDown() {
    characterState = CharacterState::Falldown;
    OnOffMinimapIcon(false);
    GameScene::Instance()->NoticeKill(_lastAttacker, playerIdx);
    _slowEffectParticle->Stop();
    _lockEffectObject->SetActive(false);
    _moveParticle.ReturnToPool();
    ParticleController::Instance().PlayOnceAt(downedParticle, Position() + kUp * kFallEffectHeight);
    rigidbody->velocity = kZero;
    TurnOffAllPreLine();
    PlayDeadAnimation();
}

// Meant to be called repeatedly; it counts only in the Falldown state. The clock is cleared before
// Death so that the next fall gets its full time.
void Character::FlowFallDown(float dt) {
    if (characterState != CharacterState::Falldown) return;
    if (_fallDownDT < kFallDownTime) {
        _fallDownDT += dt;
        return;
    }
    _fallDownDT = 0;
    _characterModel->SetActive(false);
    Death();
}

void Character::Death() {
    // Frees the numbers that are still rising, so that none reappears with the panel after a
    // revival.
    _infoPanel->ClearBoard();
    characterState = CharacterState::Death;
    Hide(true);
    SetActive(false);
    hp = 0;
}

// Starts the revival but doesn't finish it: the fighter stays immortal and in the Revive state
// until FlowRevive has counted its second.
void Character::Revive() {
    characterState = CharacterState::Revive;
    isTriggingToSubBush = false;
    isBush = false;
    Hide(false);
    // A flash that ended with the object's deactivation may have left the model red.
    StopRoutine(_hitFlash);
    // Sets the whole colour, alpha included, where TintModel would keep the alpha from before the
    // death.
    for (Material* material : _modelMaterials) material->color = Color::White;
    ForcedPlayAnimation("Idle");
    hp = gameData.hp;
    _timeHealDT = 0;
    _isImmortal = true;
    buffChecker.Reset();
    _characterModel->SetActive(true);
    isVisible = true;
    InitInfoPanel();
}

void Character::FlowRevive(float dt) {
    if (characterState != CharacterState::Revive) return;
    if (_reviveDT < kReviveTime) {
        _reviveDT += dt;
        return;
    }
    _reviveDT = 0;
    ForcedPlayAnimation("Idle");
    _isImmortal = false;
    characterState = CharacterState::Alive;
}

}  // namespace thicket
