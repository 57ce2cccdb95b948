// An enemy with nobody in sight walks toward a patrol point inside the zone, wanders a little, and walks on.
#include <algorithm>

#include "core/global.h"
#include "core/ray_checker.h"
#include "match/ai/enemy_ctrl.h"
#include "platform/navigation/path_agent.h"
#include "platform/scene/scene_object.h"
#include "platform/services/random.h"

namespace thicket {
namespace {

constexpr float kShortestWalk = 5;
constexpr float kLongestWalk = 8;
constexpr float kArrivalDistance = 0.1f;
constexpr float kWanderTime = 3;
constexpr float kTimePerWanderPoint = 1;
constexpr float kWanderRadius = 3;
constexpr float kZoneLookAhead = 7;
constexpr float kClosedZoneWidth = 10.03f;

}  // namespace

void EnemyCtrl::SetMovePatrol() {
    _subPatrolTimer += TickTime();
    if (!_patrolModeOn) {
        _subPatrolModeOn = false;
        _patrolModeOn = true;
        // This is above 0 by the next tick, so a patrol opens with a wander round the place where
        // it began, before the first long walk.
        _subPatrolTimer = 0;
        if (ChoosePatrolPoint()) destination = _patrolPoint;
    } else if (_subPatrolModeOn) {
        Wander();
    } else if (_subPatrolTimer > 0) {
        // A walk whose timer was set to -6 ends here after about 6 seconds, even short of its
        // patrol point.
        StartWandering();
    } else if (Distance(Position(), destination) <= kArrivalDistance) {
        // The next point is drawn on arrival, so that the walk after the wander can lead
        // elsewhere. If none is safe, the old one stays and is tested again then.
        ChoosePatrolPoint();
        _subPatrolTimer = 0;
        StartWandering();
    }
}

void EnemyCtrl::StartWandering() {
    _subPatrolModeOn = true;
    _subPatrolCenterPoint = Position();
    ChooseWanderPoint();
}

void EnemyCtrl::Wander() {
    _subPatrolMoveTimer += TickTime();
    if (_subPatrolTimer <= kWanderTime) {
        if (_subPatrolMoveTimer > kTimePerWanderPoint) ChooseWanderPoint();
        return;
    }
    _subPatrolModeOn = false;
    _subPatrolTimer = -Random::Range(kShortestWalk, kLongestWalk);
    if (IsSafeFromZone(_patrolPoint)) {
        destination = _patrolPoint;
    } else {
        ChoosePatrolPoint();
    }
}

// One that is safe, and so is the whole way to it.
bool EnemyCtrl::ChoosePatrolPoint() {
    const auto isSafe = [this](Vector3 point) { return IsSafeFromZone(point); };
    std::vector<Vector3> candidates;
    for (const SceneObject* point : AISensor::PatrollPointList()) {
        if (!isSafe(point->Position())) continue;
        // Borrows the agent to plan the way; Move sets the walking destination again before it
        // steers.
        navMeshAgent->SetDestination(point->Position());
        // Testing the corners is enough: the safe area is round, so a straight leg between two
        // safe corners stays inside it.
        if (std::ranges::all_of(navMeshAgent->Corners(), isSafe)) candidates.push_back(point->Position());
    }
    if (!candidates.empty()) _patrolPoint = Random::Pick(candidates);
    return !candidates.empty();
}

void EnemyCtrl::ChooseWanderPoint() {
    _subPatrolMoveTimer = 0;
    std::vector<Vector3> candidates;
    for (int degrees = 0; degrees < 360; degrees += 45) {
        const Vector3 heading = AngleAxis(static_cast<float>(-degrees), kUp) * kRight;
        const Vector3 point = _subPatrolCenterPoint + heading * Random::Range(0.0f, kWanderRadius);
        // Tested from where it stands and not from the centre, as the walk starts here.
        if (RayChecker::IsReacherable(Position(), point, Global::LAYER_CHAR_BLOCK)) {
            candidates.push_back(point);
        }
    }
    if (!candidates.empty()) destination = Random::Pick(candidates);
}

bool EnemyCtrl::IsSafeFromZone(Vector3 point) const {
    // The width serves as a radius. At width 20 and speed 0.5 the margin is 3.5, so a point must
    // lie within 16.14 of the centre; at width 10 there is no margin and the limit is 9.64.
    const float margin = suddenDeath.width < kClosedZoneWidth ? 0 : suddenDeath.speed * kZoneLookAhead;
    return Distance(point, suddenDeath.centerPos) < suddenDeath.width - charColliderRadius - margin;
}

}  // namespace thicket
