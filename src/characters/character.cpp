// A fighter's set-up, its frame, and whether it can be seen.
#include "characters/character.h"

#include "characters/character_model.h"
#include "characters/game_time.h"
#include "characters/panel/char_info_panel.h"
#include "data/player_manager.h"
#include "match/ai/enemy_ctrl.h"
#include "match/game_scene.h"
#include "platform/render/world_sprite.h"

namespace thicket {
namespace {

constexpr Color kPlayerCircle = Color::Hex(0x16FED7);
constexpr Color kEnemyCircle = Color::Hex(0xFC3103);
constexpr float kEnemyTurningSpeed = 180;
constexpr float kBushRevealTime = 1.5f;

}  // namespace

void Character::OnCreate() {
    // The fighter keeps its own copy of the merged state, so IsStun, IsSlow and IsLock need not go
    // through the buff lists again.
    const OnDebuffStateChangeDelegate keepState = [this](const BuffState& state) { buffState = state; };
    buffChecker.OnDebuffChangeEventListener.Add(keepState);
}

// The given data stays untouched in _data, and ResetData copies it over gameData, which undoes
// whatever was changed there during play.
void Character::SetData(const IngameCharacterData& data) {
    _data = data;
    ResetData();
}

// Needs SetData before it, since ResetData takes the stats from _data. The order inside matters
// too: hp is read from the fresh copy, and the panel then shows that hp.
void Character::Initialize() {
    _characterModel->SetActive(true);
    isVisible = true;
    _isImmortal = false;
    characterState = CharacterState::Alive;
    ResetData();
    hp = gameData.hp;
    InitInfoPanel();
    _skillDirectionVector = Facing();
}

void Character::SetIsPlayer(bool isThePlayer) {
    isPlayer = isThePlayer;
    playerColorCircle->SetActive(true);
    playerColorCircle->color = isPlayer ? kPlayerCircle : kEnemyCircle;
    minimapIconRenderer->color = playerColorCircle->color;
}

void Character::SetPlayerData() {
    _infoPanel->SetName(PlayerManager::Instance().NickName());
    _infoPanel->SetPlayer();
}

void Character::SetEnemyData() {
    _infoPanel->SetName(gameData.name);
    // The path agent only plans; the fighter does its own walking.
    if (auto* enemy = dynamic_cast<EnemyCtrl*>(characterCtrler)) {
        enemy->SetAngularSpeed(kEnemyTurningSpeed);
        enemy->SetMaxSpeed(0);
        enemy->SetAcceleration(0);
    }
    _infoPanel->SetPlayer();
}

void Character::ReadyMoveParticle(const Template<Particle>& dust) {
    _moveParticleTemplate = dust;
}

void Character::InitInfoPanel() {
    ShowHpFill();
    _infoPanel->SetHp(hp);
    _infoPanel->ClearBoard();
    _infoPanel->SetActive(true);
}

void Character::GetMeshs() {
    _modelMaterials = _characterModel->BodyMaterials();
    _weaponModelMaterials = _characterModel->WeaponMaterials();
}

void Character::OnFrame() {
    if (!GameScene::IsPlayGame()) {
        // While the match is not being played nothing below runs, so buffs, regeneration and the
        // fall and revive timers stand still.
        _moveParticle.FadeOut();
        return;
    }
    const float dt = GameDelta();
    // These two are called for a fallen fighter as well, so they stand outside the checks for
    // being alive.
    FlowFallDown(dt);
    FlowRevive(dt);
    if (IsAlive()) {
        Regenerate(dt);
        TakeDamageOverTime(dt);
    }
    // The damage may just have felled it.
    if (IsAlive()) {
        LookAhead();
        PlayAnimation(_isMove, currentAttackType, currentAttackInput);
        HideInBush();
        PlayBuffEffect();
        // Comes after the other steps, so an effect that runs out in this frame was still in force
        // for its damage and animation.
        buffChecker.FlowBuffTime(dt);
    }
    UpdateMoveParticle();
}

// Dust would give away a hidden fighter, and a dash has a streak of its own.
void Character::UpdateMoveParticle() {
    // The last condition stops the dust while game time stands still.
    const bool isWalking = _isMove && CanMove() && !_isMoveLockToSkill && GameDelta() > 0;
    if (!isWalking || _isHidden || !_moveParticleTemplate) {
        _moveParticle.FadeOut();
    } else if (_moveParticle.IsPlaying()) {
        _moveParticle.Follow();
    } else {
        _moveParticle.Start(_moveParticleTemplate, *_moveParticlePoint);
    }
}

void Character::HideInBush() {
    // Inside a bush isVisible is not asked. An enemy that has just attacked there has isBushAttack
    // set, so IsHiddenInBush is false and it is shown.
    const bool isSeen = isBush ? !IsHiddenInBush() : isVisible;
    // The player's own fighter is never hidden by this.
    Hide(!isPlayer && !isSeen);
}

void Character::Hide(bool isHide) {
    _isHidden = isHide;
    _infoPanel->SetActive(!isHide);
    playerColorCircle->SetActive(!isHide);
    _characterModel->OnOffModel(!isHide);
    OnOffMinimapIcon(!isHide);
}

void Character::OnOffMinimapIcon(bool isOn) {
    minimapIconRenderer->SetActive(isOn);
}

void Character::ForcedShowInBushAttack() {
    // An earlier reveal has to be stopped, or its end would cut the new one short. With attacks at
    // 0 and 1 seconds, the first would clear isBushAttack at 1.5, though the second should last
    // until 2.5.
    StopRoutine(_bushReveal);
    _bushReveal = StartSequence(RevealForAWhile());
}

Sequence Character::RevealForAWhile() {
    isBushAttack = true;
    co_await Seconds(kBushRevealTime);
    isBushAttack = false;
}

}  // namespace thicket
