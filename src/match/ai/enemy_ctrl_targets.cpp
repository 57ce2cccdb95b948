// Which projectiles an enemy minds, whom it goes after, and the mode that follows from that.
#include "characters/character.h"
#include "characters/weapons/default_bullet.h"
#include "match/ai/enemy_ctrl.h"
#include "platform/lists.h"
#include "platform/navigation/path_agent.h"

namespace thicket {
namespace {

// A new bullet whose draw falls below this is overlooked; the draw is made once for each bullet,
// not in each frame.
constexpr int kOverlookedOfTen = 3;
constexpr float kLaterSearchTime = 1;
constexpr float kPathBeyondBattleRange = 4;
constexpr float kReachBeyondBattleRange = 2;

// The cast keeps the fraction: 30 of 120 hit points gives 0.25, where whole numbers would give 0.
float HpRatio(const Character& fighter) {
    return static_cast<float>(fighter.hp) / static_cast<float>(fighter.gameData.hp);
}

}  // namespace

// Both lists first lose the bullets that are no longer near, so no pointer stays behind once its
// bullet has left `near`. A bullet that goes and comes back counts as new and is drawn for again.
void EnemyCtrl::WatchBullets(const std::vector<DefaultBullet*>& near) {
    const auto isGone = [&near](const DefaultBullet* bullet) { return !Contains(near, bullet); };
    std::erase_if(detectedBullets, isGone);
    std::erase_if(disabledBullets, isGone);
    for (DefaultBullet* bullet : near) {
        if (Contains(detectedBullets, bullet)) continue;
        detectedBullets.push_back(bullet);
        if (drawOfTen() < kOverlookedOfTen) disabledBullets.push_back(bullet);
    }
    // This runs over the known bullets as well as the new ones, since a bullet minded so far may
    // have passed by now.
    for (DefaultBullet* bullet : detectedBullets) {
        if (IsFlyingAway(*bullet) && !Contains(disabledBullets, bullet)) disabledBullets.push_back(bullet);
    }
}

// The heading is the line from the bullet to its head object. With a heading of (1, 0, 0), an
// enemy at (-3, 0, 2) from the bullet gives -3, so the bullet is leaving; one exactly abeam gives
// 0 and counts as leaving too.
bool EnemyCtrl::IsFlyingAway(const DefaultBullet& bullet) const {
    if (bullet._speed <= 0 || bullet.headObject == nullptr) return false;
    const Vector3 from = bullet.Position();
    return Dot(GroundPoint(bullet.headObject->Position() - from), GroundPoint(Position() - from)) <= 0;
}

// One branch runs in a call. A search comes before a chase, and both hold back the choice of a new
// target.
void EnemyCtrl::ChooseMoveTarget() {
    if (_searchModeOn) {
        _searchTimer -= TickTime();
        _searchModeOn = _searchTimer >= 0;
        // Made ready for the next search, which does not set the timer when it begins.
        if (!_searchModeOn) _searchTimer = kLaterSearchTime;
    } else if (_chaseModeOn) {
        CheckChasedTarget();
    } else if (charactersInRange.empty()) {
        targetToMove = nullptr;
    } else if (targetToMove == nullptr) {
        _patrolModeOn = _subPatrolModeOn = false;
        targetToMove = charactersInRange.front();
    } else if (charactersInRange.size() >= 2) {
        // The target may change during the walk, so later fighters are weighed against the newest
        // one.
        for (Character* other : charactersInRange) WeighAgainstMoveTarget(*other);
    }
}

void EnemyCtrl::CheckChasedTarget() {
    if (!targetToMove->IsAlive()) {
        _chaseModeOn = false;
        targetToMove = nullptr;
    } else if (!Contains(charactersInRange, targetToMove)) {
        // The target is kept through the search, and the direction is where it stood when it was
        // found out of range.
        lastDirection = targetToMove->Position() - Position();
        _searchModeOn = true;
        _chaseModeOn = false;
    }
}

// Measuring a path means setting it as the agent's destination, so the agent is left with the last
// fighter weighed, whether chosen or not.
void EnemyCtrl::WeighAgainstMoveTarget(Character& other) {
    navMeshAgent->SetDestination(other.Position());
    const float pathLength = navMeshAgent->RemainingLength();
    const bool isDeadly = pathLength < _battleRange + kPathBeyondBattleRange &&
                          DistanceTo(other) < _battleRange + kReachBeyondBattleRange &&
                          HpRatio(other) < _deadlyHpPercent;

    // Fewer hit points and the longer way both speak for the other. Before a first choice it scores infinity.
    const float score =
        static_cast<float>(targetToMove->hp) / static_cast<float>(other.hp) * (pathLength / _targetNavDist);
    // A target with 80 hit points at path length 5 against another with 40 at 10 scores 2 * 2 = 4,
    // so the other wins. A target already below the deadly share gives way only to a deadly one.
    const bool isBetter = score > 1 && HpRatio(*targetToMove) >= _deadlyHpPercent;
    if (!isDeadly && !isBetter) return;
    targetToMove = &other;
    _targetNavDist = pathLength;
    if (isDeadly) _chaseModeOn = true;
}

// The order is the priority: low hit points override a search or a chase, even when nobody is in
// range.
EnemyCtrl::Mode EnemyCtrl::CurrentMode() const {
    if (HpRatio(*character) <= _runHpPercent) return charactersInRange.empty() ? Mode::Patrol : Mode::Runaway;
    if (_searchModeOn) return Mode::Search;
    if (_chaseModeOn) return Mode::Chase;
    return targetToMove != nullptr ? Mode::Battle : Mode::Patrol;
}

}  // namespace thicket
