/*
 * Reads the running match through its controllers and answers what the tour asks of it: who is in
 * view, which numbers and effects show, and where the player might go. The enemy queries start
 * from one list, which leaves out the player and the dead and runs from the nearest to the
 * farthest, so the first that fits is also the nearest. Nothing is kept between calls, and the
 * pointers handed back still belong to the match. The calls need a match with its fighters, pools
 * and main camera in place.
 */
#include "playtest/tour_sight.h"

#include <algorithm>

#include "characters/character.h"
#include "characters/obstacle_ray.h"
#include "characters/panel/char_info_panel.h"
#include "characters/panel/damage_text.h"
#include "characters/weapons/grenade_pre_location.h"
#include "core/object_pool_controller.h"
#include "core/particle_controller.h"
#include "match/bush_object.h"
#include "match/character_spawn_controller.h"
#include "match/game_scene.h"
#include "platform/render/camera.h"
#include "platform/services/device.h"
#include "platform/ui/text.h"

namespace thicket {
namespace {

// In screen units, from the screen's edges: the buttons and the kill feed on the left, the sticks on the
// right, and the scores and the minimap along the top, with room for a fighter's panel and its numbers.
constexpr float kLeftMargin = 200;
constexpr float kRightMargin = 280;
constexpr float kTopMargin = 220;
constexpr float kBottomMargin = 200;

// Both the length of the rays and what a way without an obstacle counts as, so that all open ways
// tie.
constexpr float kFarEnough = 8;
constexpr std::array kWalls{Layer::Obstacle_High, Layer::Obstacle_Middle, Layer::Obstacle_Low};

// Works on a copy of the fighters, so the erasing and sorting leave the controller's own order
// alone. Those equally far away keep that order.
std::vector<Character*> Enemies() {
    std::vector<Character*> enemies = CharacterSpawnController::Instance()->Fighters();
    std::erase_if(enemies, [](const Character* fighter) { return fighter->isPlayer || !fighter->IsAlive(); });
    const Vector3 player = ThePlayer().Position();
    std::ranges::stable_sort(
        enemies, {}, [player](const Character* enemy) { return Distance(enemy->Position(), player); });
    return enemies;
}

// With no enemy alive this is the largest float, so that all places tie.
float DistanceToNearestEnemy(Vector3 place) {
    float nearest = std::numeric_limits<float>::max();
    for (const Character* enemy : Enemies()) {
        nearest = std::min(nearest, GroundDistance(enemy->Position(), place));
    }
    return nearest;
}

bool IsShown(const Character& fighter) {
    return fighter.isVisible && !fighter.IsHiddenInBush();
}

// The colour of the text is what tells a healing from a hit here. White has as much red as green,
// so it counts as a hit.
bool IsGreen(Color color) {
    return color.g > 0.9f && color.r < 0.1f;
}

// A number over a fighter in view.
struct Number {
    const Character* fighter;
    float lifeTime;  // It rises as its life runs out, so two of different ages do not cover each other.
    bool isHealing;
};

// The player's own numbers count too. Entries of a panel's list that are not in use are passed
// over.
std::vector<Number> NumbersInView() {
    std::vector<Number> numbers;
    for (const Character* fighter : CharacterSpawnController::Instance()->Fighters()) {
        if (!fighter->IsAlive() || !IsInClearView(fighter->Position())) continue;
        for (const DamageText* number : fighter->_infoPanel->textList) {
            if (number->isUse) numbers.push_back({fighter, number->lifeTime, IsGreen(number->text->color)});
        }
    }
    return numbers;
}

bool AreApart(const Number& one, const Number& other) {
    return one.fighter != other.fighter || std::abs(one.lifeTime - other.lifeTime) > 0.4f;
}

}  // namespace

Character& ThePlayer() {
    // at() throws when the list is too short to hold the player.
    return *CharacterSpawnController::Instance()->Fighters().at(kPlayerIdx);
}

// Heights on the screen count from the bottom. With a screen of 1280 by 720, x must lie between
// 200 and 1000 and y between 200 and 500, the limits themselves left out.
bool IsInClearView(Vector3 point) {
    const Vector2 onScreen(GameScene::MainCamera()->WorldToScreen(point));
    const Vector2 size = Screen::Size();
    return onScreen.x > kLeftMargin && onScreen.x < size.x - kRightMargin && onScreen.y > kBottomMargin &&
           onScreen.y < size.y - kTopMargin;
}

std::vector<Character*> EnemiesInView() {
    std::vector<Character*> enemies = Enemies();
    std::erase_if(enemies, [](const Character* enemy) {
        return !IsShown(*enemy) || !IsInClearView(enemy->Position());
    });
    return enemies;
}

Character* NearestEnemyInView(float within) {
    const std::vector<Character*> enemies = EnemiesInView();
    // The front is the nearest, so when it is too far away the rest are as well.
    if (enemies.empty() || Distance(enemies.front()->Position(), ThePlayer().Position()) > within) {
        return nullptr;
    }
    return enemies.front();
}

Character* NearestShownEnemy() {
    const std::vector<Character*> enemies = Enemies();
    const auto shown = std::ranges::find_if(enemies, [](const Character* enemy) { return IsShown(*enemy); });
    return shown != enemies.end() ? *shown : nullptr;
}

Character* NearestHiddenEnemy(float within) {
    const std::vector<Character*> enemies = Enemies();
    const auto hidden = std::ranges::find_if(enemies, [within](const Character* enemy) {
        return enemy->IsHiddenInBush() && Distance(enemy->Position(), ThePlayer().Position()) <= within;
    });
    return hidden != enemies.end() ? *hidden : nullptr;
}

// Goes by isBush, not by IsHiddenInBush() as the queries above do. An enemy at exactly 7 is not
// counted.
int CrowdAroundThePlayer() {
    constexpr float kNear = 7;
    const std::vector<Character*> enemies = Enemies();
    return static_cast<int>(std::ranges::count_if(enemies, [](const Character* enemy) {
        return !enemy->isBush && Distance(enemy->Position(), ThePlayer().Position()) < kNear;
    }));
}

bool ShowsHealingAndDamage() {
    const std::vector<Number> numbers = NumbersInView();
    return std::ranges::any_of(numbers, [&](const Number& healing) {
        return healing.isHealing && healing.lifeTime > 0.8f &&
               std::ranges::any_of(numbers, [&](const Number& hit) {
                   return !hit.isHealing && hit.lifeTime > 0.4f && AreApart(healing, hit);
               });
    });
}

// Searches only beneath the particle controller's object, and the name must match in full.
bool IsEffectPlayingInView(std::string_view effect) {
    const SceneObject& pool = ParticleController::Instance().Object();
    return std::ranges::any_of(pool.FindAllInTree<Particle>(), [effect](const Particle* copy) {
        return copy->Object().Name() == effect && copy->IsPlaying() &&
               IsInClearView(copy->Object().Position());
    });
}

const GrenadePreLocation* LandingMarkInView() {
    const SceneObject& pool = ObjectPoolController::Instance()->Object();
    for (const GrenadePreLocation* mark : pool.FindAllInTree<GrenadePreLocation>()) {
        if (mark->isTimeflow && IsInClearView(mark->Position())) return mark;
    }
    return nullptr;
}

// The zone's width serves as a radius: 12 from the centre with a width of 10 gives 2, and 7 from
// it gives -3.
float BeyondTheZone() {
    const SuddenDeathArgs zone = GameScene::Instance()->SuddenDeathArg();
    return GroundDistance(ThePlayer().Position(), zone.centerPos) - zone.width;
}

Vector3 MostOpenWay() {
    const Vector3 origin = AtRayHeight(ThePlayer().Position());
    Vector3 best;
    // Below any length, so the first way is taken even when a wall stands right against the
    // player.
    float longest = -1;
    for (int degrees = 45; degrees < 360; degrees += 45) {
        const Vector3 way = Euler(0, static_cast<float>(degrees), 0) * kForward;
        const float length = ObstacleDistance(origin, way, kFarEnough, kWalls).value_or(kFarEnough);
        // A tie keeps the earlier way: in the open, where each counts as 8, the answer is 45
        // degrees.
        if (length <= longest) continue;
        longest = length;
        best = way;
    }
    return best;
}

// Like the two searches below, this needs a map with at least one bush, for an empty range has no
// least or greatest element.
Vector3 BushNearestTheMiddle() {
    const std::vector<BushObject*>& bushes = ObjectPoolController::Instance()->bushList;
    const auto fromTheMiddle = [](const BushObject* bush) { return GroundDistance(bush->Position(), kZero); };
    return std::ranges::min(bushes, {}, fromTheMiddle)->Position();
}

// A bush scores by its nearest enemy alone: one with enemies 5 and 30 away loses to one with
// enemies 9 and 10 away. With no enemies left, the first bush in the list wins.
Vector3 BushFarthestFromTheEnemies() {
    const std::vector<BushObject*>& bushes = ObjectPoolController::Instance()->bushList;
    const auto fromTheEnemies = [](const BushObject* bush) {
        return DistanceToNearestEnemy(bush->Position());
    };
    return std::ranges::max(bushes, {}, fromTheEnemies)->Position();
}

Vector3 BushFarthestFrom(Vector3 place) {
    const std::vector<BushObject*>& bushes = ObjectPoolController::Instance()->bushList;
    const auto fromThePlace = [place](const BushObject* bush) {
        return GroundDistance(bush->Position(), place);
    };
    return std::ranges::max(bushes, {}, fromThePlace)->Position();
}

}  // namespace thicket
