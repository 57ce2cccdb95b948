/*
 * Steers one fighter through InputFeed alone, with one thumb on the move stick and one for
 * attacks. Each Act call looks for an enemy, refreshes the walking goal when it is due and turns
 * the move stick towards it at once. Attacks go through a queue instead: choosing one appends
 * single finger events and empty pauses, and each later call plays one entry. So Act has to run
 * once per frame, and all chance comes from one seeded generator, whose draws depend on the order
 * of the checks.
 */
#include "playtest/bot.h"

#include <algorithm>

#include "characters/character.h"
#include "core/global.h"
#include "core/ray_checker.h"
#include "match/character_spawn_controller.h"
#include "match/controls/cool_timeable.h"
#include "match/game_scene.h"
#include "platform/navigation/navigation_mesh.h"
#include "playtest/fingers.h"

namespace thicket {
namespace {

constexpr int kMoveThumb = 1;
constexpr int kAttackThumb = 2;
// How far a thumb is pushed from the centre of its stick, in the units of the screen points.
constexpr float kThumbTravel = 70;
constexpr int kFramesBetweenAttacks = 6;  // No faster than a person taps.
// At the fixed step of 1/30 s this is 0.3 s between goals in a fight, and the 120 frames of a
// stroll are 4 s.
constexpr int kFramesPerFightGoal = 9;
constexpr int kFramesPerStroll = 120;
constexpr float kSight = 11;
constexpr float kZoneMargin = 4;
constexpr float kRetreatHpShare = 0.4f;

// Element throws when the control is not active on the screen, so this is only for controls that
// are up during play.
bool IsReady(std::string_view control) {
    return !Fingers::Element(control).FindInParents<ICoolTimeable>()->IsCooling();
}

// A fighter in a bush counts as hidden unless one of the two other flags gives it away.
bool IsShown(const Character& fighter) {
    return fighter.IsAlive() && (!fighter.isBush || fighter.isBushAttack || fighter.isTriggingToSubBush);
}

bool IsClearShot(Vector3 from, Vector3 to) {
    return RayChecker::IsReacherable(GroundPoint(from), GroundPoint(to), Global::LAYER_WP1_BLOCK);
}

// With a width of 20, a point 15 from the centre passes and one 17 away does not. Once the width
// is 4 or less no point passes, and ChooseGoal then keeps giving the centre.
bool IsWellInsideZone(Vector3 point) {
    const SuddenDeathArgs zone = GameScene::Instance()->SuddenDeathArg();
    return Distance(point, zone.centerPos) < zone.width - kZoneMargin;
}

}  // namespace

// The player's fighter and the move stick must exist by now. The fighter is held by reference, so
// the bot must not outlive it, and the stick's centre is measured only once.
Bot::Bot(std::uint64_t seed)
    : _random(seed),
      _me(*CharacterSpawnController::Instance()->Fighters().at(kPlayerIdx)),
      _moveStick(Fingers::CenterOf(Fingers::Element("MoveStick"))) {}

void Bot::Act() {
    const Character* enemy = NearestVisibleEnemy();
    // Sighting an enemy cuts a long stroll short: 100 frames left become 9, so a new goal comes
    // within nine calls.
    if (enemy != nullptr) _framesToNextGoal = std::min(_framesToNextGoal, kFramesPerFightGoal);
    // The counter starts at 0, so the first call chooses a goal before _goal is ever read.
    if (--_framesToNextGoal <= 0 || GroundDistance(_me.Position(), _goal) < 0.4f) {
        _goal = NavigationMesh::Current()->NearestPoint(ChooseGoal(enemy));
        _framesToNextGoal = kFramesPerStroll;
    }
    WalkTo(_goal);

    // A new attack is chosen only when the last one and its pause have been played out, so two
    // gestures never mix on the same thumb.
    if (_attackThumb.empty() && enemy != nullptr) ChooseAttack(*enemy);
    if (_attackThumb.empty()) return;
    // Empty entries are the pause. Calling an empty std::function would throw.
    if (_attackThumb.front()) _attackThumb.front()();
    _attackThumb.pop_front();
}

void Bot::LiftThumbs() {
    InputFeed::ReleaseAll();
    // The next WalkTo must put the thumb down again before it moves it, and queued events for a
    // lifted finger must not be played.
    _isSteering = false;
    _attackThumb.clear();
}

const Character* Bot::NearestVisibleEnemy() const {
    const Character* nearest = nullptr;
    float nearestDistance = kSight;
    for (const Character* other : CharacterSpawnController::Instance()->Fighters()) {
        const float distance = Distance(other->Position(), _me.Position());
        // Starting from kSight makes it the limit as well: an enemy at exactly 11 is still seen.
        // Of two at the same distance, the later in the list wins.
        if (other == &_me || !IsShown(*other) || distance > nearestDistance) continue;
        nearest = other;
        nearestDistance = distance;
    }
    return nearest;
}

Vector3 Bot::ChooseGoal(const Character* enemy) {
    const Vector3 zoneCenter = GameScene::Instance()->SuddenDeathArg().centerPos;
    // Getting back into the zone comes before any fight.
    if (!IsWellInsideZone(_me.Position())) return zoneCenter;
    if (enemy != nullptr) return BestPlaceAgainst(*enemy);

    const Vector3 stroll = _me.Position() + Euler(0, _random.Range(0.0f, 360.0f), 0) * kForward * 10.0f;
    return IsWellInsideZone(stroll) ? stroll : zoneCenter;
}

// A few steps away and clear of the others: close to a weaker enemy, far off when hurt, else at weapon's
// reach.
Vector3 Bot::BestPlaceAgainst(const Character& enemy) {
    const bool isHurt = static_cast<float>(_me.hp) < kRetreatHpShare * static_cast<float>(_me.gameData.hp);
    const bool isAhead = enemy.hp < _me.hp;
    // Being ahead is tested first, so a hurt fighter still closes in on a weaker one: with 300 of
    // 1000 hit points against 200 it is hurt, yet wants 0.4 of its range.
    const float wanted = isAhead  ? 0.4f * _me.gameData.WP1Range()
                         : isHurt ? kSight
                                  : 0.75f * _me.gameData.WP1Range();
    Vector3 best = _me.Position();
    float leastCost = std::numeric_limits<float>::max();
    for (int degrees = 0; degrees < 360; degrees += 30) {
        const Vector3 place = NavigationMesh::Current()->NearestPoint(
            _me.Position() + Euler(0, static_cast<float>(degrees), 0) * kForward * 2.5f);
        // Lowest cost wins. If 7.5 is wanted, a place 6 from the enemy costs 1.5 plus a random
        // part of up to 1; a blocked shot adds 2, and leaving the zone adds 11.
        float cost = std::abs(Distance(place, enemy.Position()) - wanted) + _random.Range(0.0f, 1.0f);
        if (!IsWellInsideZone(place)) cost += kSight;
        if (!isHurt && !IsClearShot(place, enemy.Position())) cost += 2;
        for (const Character* other : CharacterSpawnController::Instance()->Fighters()) {
            if (other == &_me || other == &enemy || !IsShown(*other)) continue;
            // Another fighter 5 away adds (11 - 5) / 2 = 3, and one beyond 11 adds nothing.
            cost += std::max(0.0f, kSight - Distance(place, other->Position())) / 2;
        }
        if (cost >= leastCost) continue;
        leastCost = cost;
        best = place;
    }
    return best;
}

void Bot::WalkTo(Vector3 goal) {
    // The first call only puts the thumb down on the centre; steering starts with the next one.
    if (!std::exchange(_isSteering, true)) return InputFeed::FingerDown(kMoveThumb, _moveStick);
    const std::vector<Vector3> corners = NavigationMesh::Current()->FindPath(_me.Position(), goal);
    // Corners closer than 0.2 count as reached, since a heading to them would hardly point
    // anywhere. When none is left, the goal itself is the target.
    const auto next = std::find_if(corners.begin() + 1, corners.end(), [this](Vector3 corner) {
        return GroundDistance(corner, _me.Position()) > 0.2f;
    });
    const Vector3 heading = (next == corners.end() ? goal : *next) - _me.Position();
    InputFeed::FingerMove(kMoveThumb, _moveStick + Normalized(GroundPoint(heading)) * kThumbTravel);
}

void Bot::ChooseAttack(const Character& enemy) {
    const Vector3 offset = enemy.Position() - _me.Position();
    const bool isInReach = Length(offset) < _me.gameData.WP1Range();
    // The roll comes last, so it is drawn only when the skill could be used, and then passes one
    // time in eight.
    if (isInReach && IsReady("Controls/Skill") && _random.Range(0, 8) == 0) {
        QueueTap("Controls/Skill");
    } else if (Length(offset) < _me.gameData.WP2Range() && IsReady("StickB") && _random.Range(0, 3) == 0) {
        QueueTap("StickB");
    } else if (isInReach && IsReady("StickA") && IsClearShot(_me.Position(), enemy.Position())) {
        // One attack in five is dragged towards the enemy; the others are plain taps.
        _random.Range(0, 5) == 0 ? QueueAimedAttack("StickA", offset) : QueueTap("StickA");
    } else {
        return;
    }
    // Adds six empty entries. A tap then takes 2 + 6 = 8 frames and an aimed attack 4 + 6 = 10.
    _attackThumb.resize(_attackThumb.size() + kFramesBetweenAttacks);
}

void Bot::QueueTap(std::string_view control) {
    QueueAimedAttack(control, kZero);
}

void Bot::QueueAimedAttack(std::string_view stick, Vector3 direction) {
    const Vector2 center = Fingers::CenterOf(Fingers::Element(stick));
    const Vector2 end = center + Normalized(GroundPoint(direction)) * kThumbTravel;
    // The points are captured by value because the entries run in later frames, after this call
    // has returned.
    _attackThumb.emplace_back([center] { InputFeed::FingerDown(kAttackThumb, center); });
    // A tap passes kZero as its direction, so the finger goes down and up on the same point with
    // no moves between.
    if (end != center) {
        _attackThumb.insert(_attackThumb.end(), 2, [end] { InputFeed::FingerMove(kAttackThumb, end); });
    }
    _attackThumb.emplace_back([end] { InputFeed::FingerUp(kAttackThumb, end); });
}

}  // namespace thicket
