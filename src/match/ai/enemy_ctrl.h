// The mind of a computer-driven fighter, hostile to everyone. Ten times a second it picks its targets, a way
// of moving and its attacks; in between it only walks on. It never uses the fighter's skill.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "characters/character_ctrler.h"
#include "match/ai/ai_sensor.h"
#include "match/sudden_death.h"
#include "platform/services/random.h"

namespace thicket {

class PathAgent;

class EnemyCtrl final : public CharacterCtrler {
public:
    enum class Mode { Search, Chase, Battle, Patrol, Runaway };

    using CharacterCtrler::Move;

    void SetCharacter(Character& fighter) override;
    void LookDirection() override {}
    void NormalAttack() override;
    void ThrowAttack() override;
    void SpecialSkill() override {}

    void Move(Vector3 loc);  // One step along the planned way.
    Mode CurrentMode() const;

    void SetMaxSpeed(float speed) const;
    void SetAcceleration(float acceleration) const;
    void SetAngularSpeed(float speed) const;

    PathAgent* navMeshAgent = nullptr;  // Set by the match.
    Character* targetToMove = nullptr;
    Character* targetToAttack = nullptr;
    Vector3 destination;  // Where the mode wants to go.
    Vector3 moveToLoc;    // Where it walks to: in danger it does not take up a new destination.

    static constexpr float charColliderRadius = 0.36f;  // The body's, kept clear of the zone's edge.

    // A whole number from 0 to 9 for each hostile projectile newly noticed, which is overlooked below 3.
    // Open, so that the draws can be fixed.
    std::function<int()> drawOfTen = [] { return Random::Range(0, 10); };

private:
    // A weapon's reload, counted in ticks.
    struct Reload {
        void Advance(float time);
        void Use();

        float coolTime = 1;
        float timer = 0;
        bool isReady = false;
    };

    void OnStart() override;
    void OnFrame() override;
    void Tick();
    float TickTime() const;
    float DistanceTo(const Character& other) const;

    // Targets.
    void WatchBullets(const std::vector<DefaultBullet*>& near);
    bool IsFlyingAway(const DefaultBullet& bullet) const;
    bool IsInDanger() const { return disabledBullets.size() < detectedBullets.size(); }
    void ChooseMoveTarget();
    void CheckChasedTarget();
    void WeighAgainstMoveTarget(Character& other);

    // Destinations.
    void ChooseDestination();
    void SetMoveSearch();
    void SetMoveChase();
    void SetMoveBattle();
    void Runaway();
    int NearCount() const;
    std::vector<Vector2> RingPoints() const;
    void GoToSafestOf(const std::vector<Vector2>& points);

    // Patrolling.
    void SetMovePatrol();
    void Wander();
    void StartWandering();
    bool ChoosePatrolPoint();  // False when none is safe.
    void ChooseWanderPoint();
    bool IsSafeFromZone(Vector3 point) const;

    // Attacks.
    void Attack();
    void AimAt(const Character& target) const;

    std::optional<AISensor> aiSensor;
    SuddenDeathArgs suddenDeath;
    std::vector<Character*> charactersInRange;  // The nearest first.
    std::vector<DefaultBullet*> detectedBullets;
    std::vector<DefaultBullet*> disabledBullets;  // Those of them that it overlooks or that fly away.

    // The main weapon's and the thrown one's.
    Reload _w1;
    Reload _w2;

    static constexpr float kTickInterval = 0.1f;
    float _aiTimer = kTickInterval;
    int _aiTimerCount = 0;

    // Its temperament, drawn at the start.
    float _runHpPercent = 0;
    float _deadlyHpPercent = 0;
    float _chaseRange = 0;

    static constexpr float _battleRange = 3.5f;  // The deadly-target test reaches a little beyond it.
    static constexpr float _senseRange = 7;      // Within it, a sensed fighter counts as near.

    Vector3 lastDirection;  // To the chased fighter, as it was lost.
    float _searchTimer = 2;
    bool _searchModeOn = false;
    bool _chaseModeOn = false;
    int _chaseCountDown = 0;
    float _targetNavDist = 0;

    bool _patrolModeOn = false;
    Vector3 _patrolPoint;
    bool _subPatrolModeOn = false;  // Wandering about a spot.
    float _subPatrolTimer = 0;      // Below 0 on the way to a patrol point; then the age of the wander.
    float _subPatrolMoveTimer = 0;
    Vector3 _subPatrolCenterPoint;
};

}  // namespace thicket
