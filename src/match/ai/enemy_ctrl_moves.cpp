// Where an enemy goes while it has someone to go after, or to get away from.
#include <algorithm>

#include "characters/character.h"
#include "core/global.h"
#include "core/ray_checker.h"
#include "match/ai/enemy_ctrl.h"
#include "platform/lists.h"
#include "platform/services/random.h"

namespace thicket {
namespace {

constexpr float kAwayWeight = 10;
constexpr float kEscapeStep = 2;
constexpr float kBackOff = 0.5f;
constexpr float kOuterRingGap = 0.3f;
constexpr float kOwnSideOfRing = 1.3f;
constexpr int kTicksPerPlan = 3;
constexpr int kMostNearInChase = 3;
constexpr int kMostNearInBattle = 2;

// Of the eight points at that distance, those that can be walked to in a straight line.
std::vector<Vector2> FreePointsAround(Vector2 center, float distance) {
    std::vector<Vector2> points;
    for (int degrees = 0; degrees < 360; degrees += 45) {
        const Vector2 point =
            center + GroundPoint(AngleAxis(static_cast<float>(degrees), kUp) * kForward) * distance;
        if (RayChecker::IsReacherable(center, point, Global::LAYER_CHAR_BLOCK)) points.push_back(point);
    }
    return points;
}

Vector2 NearestTo(Vector2 goal, const std::vector<Vector2>& points) {
    // Needs at least one point, as the minimum of an empty range is undefined; both callers check
    // first.
    return std::ranges::min(points, {}, [goal](Vector2 point) { return Distance(point, goal); });
}

}  // namespace

void EnemyCtrl::ChooseDestination() {
    switch (CurrentMode()) {
        case Mode::Search: return SetMoveSearch();
        case Mode::Chase: return SetMoveChase();
        case Mode::Battle: return SetMoveBattle();
        case Mode::Patrol: return SetMovePatrol();
        case Mode::Runaway: return Runaway();
    }
}

void EnemyCtrl::SetMoveSearch() {
    // Counted from where it stands now, so the goal moves ahead along with it.
    destination = Position() + lastDirection;
}

void EnemyCtrl::SetMoveChase() {
    // A plan sets the count to 3, the next two ticks stop here at 2 and 1, and the third plans
    // anew. Running away leaves the count at 0 or below, so a crowded fighter plans again on the
    // next tick.
    if (--_chaseCountDown > 0) return;
    if (NearCount() > kMostNearInChase) return Runaway();
    GoToSafestOf(RingPoints());
    _chaseCountDown = kTicksPerPlan;
}

void EnemyCtrl::SetMoveBattle() {
    if (--_chaseCountDown > 0) return;
    // Three or more near make it run and two make it take the safest ring point; with fewer it
    // picks at random, which keeps it moving round the target.
    if (NearCount() > kMostNearInBattle) return Runaway();
    const std::vector<Vector2> points = RingPoints();
    if (NearCount() == kMostNearInBattle) {
        GoToSafestOf(points);
    } else if (!points.empty()) {
        destination = AtHeight(Random::Pick(points), Position().y);
    }
    _chaseCountDown = kTicksPerPlan;
}

void EnemyCtrl::Runaway() {
    GoToSafestOf(FreePointsAround(GroundPoint(Position()), kEscapeStep));
}

int EnemyCtrl::NearCount() const {
    return static_cast<int>(std::ranges::count_if(
        charactersInRange, [this](const Character* other) { return DistanceTo(*other) < _senseRange; }));
}

// The free points of two rings round the move target, on this fighter's side of it.
std::vector<Vector2> EnemyCtrl::RingPoints() const {
    const Vector2 center = GroundPoint(targetToMove->Position());
    // Needs a move target. At a chase range of 3, a target 5 away gives rings of 3 and 3.3; one
    // 2.5 away is too close and gives 3.5 and 3.8.
    const float inner = _chaseRange + (DistanceTo(*targetToMove) < _chaseRange ? kBackOff : 0);
    const float outer = inner + kOuterRingGap;
    std::vector<Vector2> rings = FreePointsAround(center, inner);
    std::ranges::copy(FreePointsAround(center, outer), std::back_inserter(rings));

    // This is the spot on the outer ring straight toward this fighter. The limit of 1.3 times the
    // radius keeps outer points up to about 81 degrees to either side, so that it does not cross
    // to the target's far side.
    const Vector2 nearPoint = center + Normalized(GroundPoint(Position()) - center) * outer;
    std::vector<Vector2> ownSide;
    std::ranges::copy_if(rings, std::back_inserter(ownSide),
                         [&](Vector2 point) { return Distance(point, nearPoint) < kOwnSideOfRing * outer; });
    // With its own side blocked, the nearest of the other points will do; with both rings blocked
    // the list stays empty.
    if (ownSide.empty() && !rings.empty()) ownSide.push_back(NearestTo(nearPoint, rings));
    return ownSide;
}

// Away from the move target, the harder the nearer it is. Without any point the destination stays.
void EnemyCtrl::GoToSafestOf(const std::vector<Vector2>& points) {
    if (points.empty()) return;
    Vector2 away;
    if (Contains(charactersInRange, targetToMove) && DistanceTo(*targetToMove) < _senseRange) {
        const Vector2 offset = GroundPoint(Position() - targetToMove->Position());
        // The push is ten times what the distance lacks to 7: 50 long at distance 2, but 10 at
        // distance 6.
        away = (Normalized(offset) * _senseRange - offset) * kAwayWeight;
    }
    destination = AtHeight(NearestTo(GroundPoint(Position()) + away, points), Position().y);
}

}  // namespace thicket
