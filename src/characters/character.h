// A fighter: everything about it but its own weapon and skill, which the roster adds. A controller calls its
// operations, and it acts only while the match is being played.
#pragma once

#include <string_view>
#include <vector>

#include "characters/buff_checker.h"
#include "characters/following_particle.h"
#include "characters/hittable.h"
#include "characters/life_controllable.h"
#include "core/enums.h"
#include "data/ingame_character_data.h"
#include "platform/color.h"
#include "platform/scene/template.h"

namespace thicket {

class Animator;
class Body;
class CapsuleCollider;
class CharInfoPanel;
class CharacterCtrler;
class CharacterModel;
class FWRangeIndicator;
class GrenadeRangeIndicator;
class Joystick;
class Material;
class Particle;
class WorldSprite;

class Character : public Component, public IHittable, public ILifeControllable {
public:
    // The fighter whose hit trigger this is, if it is one.
    static Character* OfHitTrigger(const Collider& collider);

    // Set-up, in the order of a spawn.
    void SetData(const IngameCharacterData& data);
    virtual void Initialize();
    void SetIsPlayer(bool isThePlayer);
    void SetPlayerData();
    void SetEnemyData();
    void ReadyMoveParticle(const Template<Particle>& dust);
    void InitInfoPanel();
    void ResetData() { gameData = _data.Copy(); }

    // Life.
    void Hit(float value) override;
    void Hit(int shooterIdx, float value) override;
    bool IsHittable(int shooterIdx) const override { return IsAlive() && shooterIdx != playerIdx; }
    void AddHp(float value) override;
    void LoseHp(float value) override;
    bool CheckDeath() const override { return hp <= 0; }
    bool IsDeath() const override { return !IsAlive(); }
    virtual void FallDown();
    void Death() override;
    void Revive() override;
    void SetImmortal(bool isImmortal) override { _isImmortal = isImmortal; }
    bool IsAlive() const { return characterState == CharacterState::Alive; }

    // Walking and turning.
    virtual void Move(Vector3 moveVector);
    void Stop();
    float GetSpeed() const;
    void LookDirection(Vector3 point);
    void LookToDirection(Vector3 direction);
    Vector3 Facing() const { return rotateAxis->Forward(); }

    // Aiming.
    bool CheckBaseFrontObs() const;    // A high wall stands right in front.
    float APFrontObsDistance() const;  // To a high wall close by along the aim, or RayChecker::result_None.
    void TurnOnOffAimLine(AttackType attackType, bool isOn);
    void TurnOffAllPreLine();
    void ShowFWRange(bool isOn);
    void OnOffGrenadeIndicator(bool isOn);
    void ForcedSetGrenadeEndPoint(Vector3 pos);
    Vector3 WithinThrowRange(Vector3 target) const;  // Or as far toward it as the arm reaches.
    void ClearAim();

    // Attacking.
    virtual void Shoot() {}
    virtual void Throw();
    virtual void Skill();
    virtual void WaitSkillCooltime() {}
    void QuickShoot(Vector3 target);
    void QuickThrow(Vector3 target);
    float WP1CoolTime() const;
    float WP2CoolTime() const;

    // Status effects and crowd control.
    bool IsStun() const { return buffState.contains(BuffType::STUN); }
    bool IsSlow() const { return buffState.contains(BuffType::SLOW); }
    bool IsLock() const { return buffState.contains(BuffType::LOCK); }
    bool DisAttackable() const { return isCharmed || isFeared || IsStun() || isKnockback; }
    bool DisMovable() const { return DisAttackable() || IsLock(); }
    virtual void KnockBack(Vector3 dir, float power);
    virtual void KnockBack(Vector3 pos, Vector3 dir, float power);  // Aside, from something rushing past.
    virtual void Charm(Vector3 pos);                                // Every frame, while in the aura.
    virtual void Fear(Vector3 pos);

    // Animation.
    void PlayAnimation(bool isRun, AttackType attackType, AttackInputType attackInput);
    void ForcedPlayAnimation(std::string_view name);
    void PlayDeadAnimation() { ForcedPlayAnimation("Die"); }
    bool IsShootAnim() const;
    bool IsAttackAnim() const;

    // Being seen.
    virtual void HideInBush();
    void Hide(bool isHide);
    void OnOffMinimapIcon(bool isOn);
    void ForcedShowInBushAttack();
    bool IsHiddenInBush() const {
        return isBush && !isTriggingToSubBush && !isBushAttack;
    }  // From the player.

    CharacterCtrler* characterCtrler = nullptr;
    bool isPlayer = false;
    int playerIdx = 0;
    IngameCharacterData gameData;  // The working copy of what SetData gave, from which every stat is read.
    int hp = 0;
    CharacterState characterState = CharacterState::Alive;
    BuffChecker buffChecker;
    BuffState buffState;
    bool isCharmed = false;
    bool isFeared = false;
    bool isKnockback = false;
    bool isVisible = true;      // Not in stealth and not underground.
    bool isBushAttack = false;  // It has lately given itself away.

    // Written by the bushes.
    bool isBush = false;
    bool isTriggingToSubBush = false;

    // Written by the controller.
    AttackType currentAttackType = AttackType::Null;
    AttackInputType currentAttackInput = AttackInputType::NONE;
    Vector3 _attackRangeVector;  // Zero when not aiming.

    // Set by the template.
    Body* rigidbody = nullptr;
    CapsuleCollider* collisionCollider = nullptr;
    SceneObject* hitTriggerObject = nullptr;
    SceneObject* rotateAxis = nullptr;
    CharacterModel* _characterModel = nullptr;
    Animator* animator = nullptr;
    WorldSprite* playerColorCircle = nullptr;
    WorldSprite* minimapIconRenderer = nullptr;
    CharInfoPanel* _infoPanel = nullptr;
    std::vector<SceneObject*> _mainAttackPoints;
    SceneObject* _subAttackPoint = nullptr;
    SceneObject* _moveParticlePoint = nullptr;
    FWRangeIndicator* _fwRgIndicator = nullptr;
    GrenadeRangeIndicator* _grndRgIndicator = nullptr;
    Particle* _slowEffectParticle = nullptr;
    SceneObject* _lockEffectObject = nullptr;
    Template<Particle> _shootParticle;
    Template<Particle> downedParticle;

protected:
    void OnCreate() override;
    void OnFrame() override;

    bool CanAct() const { return IsAlive() && !DisAttackable(); }
    bool CanMove() const { return IsAlive() && !DisMovable(); }
    bool CanBeHurt() const { return IsAlive() && !_isImmortal; }

    void GetMeshs();
    void GetDamage(int damage);  // Flashes the model even for 0.
    static void StopRoutine(const SequenceHandle& routine) { routine.Stop(); }  // Also one that has ended.

    // Takes the step unless it would end closer to an obstacle than the margin.
    bool TryStep(Vector3 direction, float length, float margin);
    // Whether a body of that radius, moved so, stays farther than the margin from an obstacle that far off.
    static bool MoveDistanceCheck(float hitDistance, Vector3 translation, float colliderRad, float errorVal);
    void StepOnGround(Vector3 step);
    void LeaveWalls();  // After a move that took no notice of them.
    float PlayerSpeedBonus() const;

    // What goes with an attack: before it, being seen; after it, the animation and the stick's cooldown.
    void FrontAttackSubFunc();
    void BackShootSubFunc();
    void BackThrowSubFunc();
    void LaunchGrenade(const WP2Args& args);
    virtual void PlayWP1ShootSound() const {}
    virtual void PlayWP2ShootSound() const {}

    // The player's controls. For any other fighter there are none, and these do nothing.
    Joystick* PlayerJoystick() const;
    void SetSkillLock();
    void SetSkillCoolTime(float time, bool isResetTime);
    void PlaySkillCoolTime();
    void ControllLock(bool isOn);

    std::vector<Material*> _modelMaterials;
    std::vector<Material*> _weaponModelMaterials;
    Vector3 _skillDirectionVector;
    float _wp1Cooldown = 0;  // Seconds taken off the sticks' cooldowns.
    float _wp2Cooldown = 0;
    bool _isMoveLockToSkill = false;
    bool _isSkillLock = false;

private:
    void FlowFallDown(float dt);
    void FlowRevive(float dt);
    void Regenerate(float dt);
    void TakeDamageOverTime(float dt);
    void ShowHpFill();
    Sequence FlashOnHit();
    void TintModel(Color color);

    void LookAhead();
    void UpdateMoveParticle();
    void SetGrenadeRange();
    void StartStickCooldown(int stick, float time);
    void KeepShooting(bool isRun);
    Sequence RevealForAWhile();

    float BuffValue(BuffType type) const;
    bool IsHeldInPlace() const { return IsStun() || IsLock() || isKnockback; }
    void PlayBuffEffect();
    Sequence Push(Vector3 dir, float power);
    Sequence Flee(Vector3 pos);

    static constexpr float kWalkingMargin = 0.05f;

    IngameCharacterData _data;
    int _lastAttacker = 0;
    float _timeHealDT = 0;
    float _reviveDT = 0;
    float _fallDownDT = 0;
    float _dotDT = 0;
    bool _isImmortal = false;
    bool _isHidden = false;
    bool _isMove = false;
    Vector3 _moveVector;
    Template<Particle> _moveParticleTemplate;
    FollowingParticle _moveParticle;
    SequenceHandle _hitFlash;
    SequenceHandle _bushReveal;
};

}  // namespace thicket
