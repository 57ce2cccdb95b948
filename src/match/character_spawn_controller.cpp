/*
 * Fighters come from the object pool, get a controller and join a list in which their index is
 * fixed by the order of making. Enemies still to come wait in a queue as strings, and the counter
 * on screen adds them to the living. Spawn points move from a free list to a used one as they are
 * drawn, and come back together once the free list runs out.
 */
#include "match/character_spawn_controller.h"

#include <algorithm>

#include "characters/animator_controller.h"
#include "characters/character.h"
#include "core/object_pool_controller.h"
#include "data/data_controller.h"
#include "data/player_manager.h"
#include "match/ai/enemy_ctrl.h"
#include "match/game_scene.h"
#include "match/player_ctrl.h"
#include "platform/format.h"
#include "platform/services/random.h"
#include "platform/ui/text.h"

namespace thicket {
namespace {

constexpr float kZoneMargin = 2;
constexpr float kDistanceFromPlayer = 10;

}  // namespace

std::vector<Character*> CharacterSpawnController::Fighters() const {
    std::vector<Character*> fighters(characterList.size());
    std::ranges::transform(characterList, fighters.begin(), &CharacterCtrler::character);
    return fighters;
}

int CharacterSpawnController::AliveCount() const {
    return static_cast<int>(std::ranges::count_if(Fighters(), &Character::IsAlive));
}

// Shared by the player and the enemies, which differ in the controller type and in how their stats
// are built.
template <class Controller>
Controller& CharacterSpawnController::MakeFighter(const IngameCharacterData& stats) {
    Character& fighter = ObjectPoolController::Instance()->GetUnusedCharacter(stats.name);
    auto& controller = fighter.Object().Add<Controller>();
    fighter.Object().SetLocalPosition(kZero);
    fighter.SetData(stats);
    fighter.Initialize();
    // The size before the push is the index this fighter is about to get, so the push has to come
    // later.
    fighter.playerIdx = static_cast<int>(characterList.size());
    controller.SetCharacter(fighter);
    characterList.push_back(&controller);
    AnimatorController::Instance()->animatorHashSet.insert(fighter.animator);
    return controller;
}

PlayerCtrl& CharacterSpawnController::GetNewPlayerCharacter(const std::string& id) {
    const CharacterData& row = DataController::Instance().GetCharacterForId(id);
    auto& player = MakeFighter<PlayerCtrl>({row, PlayerManager::Instance().CurrentEquippedList()});
    player.character->SetPlayerData();
    return player;
}

EnemyCtrl& CharacterSpawnController::GetNewEnemyCharacter(const std::string& id, int lv, int wp1Lv,
                                                          int wp2Lv) {
    return MakeFighter<EnemyCtrl>({DataController::Instance().GetCharacterForId(id), lv, wp1Lv, wp2Lv});
}

void CharacterSpawnController::AddSpawnQueue(std::string number) {
    enemySpawnQuene.push(std::move(number));
    ShowCharacterCount(0);
}

std::string CharacterSpawnController::CallNextEnemy() {
    if (enemySpawnQuene.empty()) return {};
    std::string next = std::move(enemySpawnQuene.front());
    enemySpawnQuene.pop();
    // The enemy just taken is in neither the queue nor the list yet, so it is added by hand. With
    // 3 queued and 4 alive the count is 7, and after the pop it is still 2 + 4 + 1 = 7.
    ShowCharacterCount(1);
    return next;
}

void CharacterSpawnController::ShowCharacterCount(int add) const {
    const int remaining = static_cast<int>(enemySpawnQuene.size()) + AliveCount() + add;
    // The total has one more than the enemies, for the player.
    _remainEnemyText->text = Format("{}/{}", remaining, GameScene::Instance()->enemyCount + 1);
}

// Points outside the zone are dropped before the first draw. The player's fighter must have been
// made, or `at` throws.
Vector3 CharacterSpawnController::GetRandomSpawnPoint() {
    RefillSpawnPoints();
    DropSpawnPointsOutsideZone();
    Vector3 point = DrawSpawnPoint();

    const Vector3 player = (*this)[kPlayerIdx].Position();
    if (GroundDistance(point, player) >= kDistanceFromPlayer) return point;
    // The distance is a wish, not a promise. With 4 points there are at most 4 redraws, and the
    // last is returned wherever it lies; a lone point is returned at once.
    for (int redraw = 1;; ++redraw) {
        RefillSpawnPoints();
        const bool isFarEnough = GroundDistance(point, player) > kDistanceFromPlayer;
        if (isFarEnough || SpawnPointCount() == 1 || redraw > SpawnPointCount()) return point;
        point = DrawSpawnPoint();
    }
}

// Used points return only when no free one is left, so none repeats before the free ones have run
// out.
void CharacterSpawnController::RefillSpawnPoints() {
    if (_spawnPointList.empty()) _spawnPointList.swap(_usedSpawnPointList);
}

// A dropped point leaves its list for good and is switched off. The last one stays even if it lies
// outside, so that a draw still has something to pick.
void CharacterSpawnController::DropSpawnPointsOutsideZone() {
    const SuddenDeathArgs zone = GameScene::Instance()->SuddenDeathArg();
    for (auto* points : {&_spawnPointList, &_usedSpawnPointList}) {
        // The walk goes over a copy because the body erases from the list itself.
        for (SceneObject* point : std::vector(*points)) {
            if (SpawnPointCount() == 1) return;
            // With a width of 20, a point 18 from the centre stays and one 19 away goes.
            if (GroundDistance(point->Position(), zone.centerPos) <= zone.width - kZoneMargin) continue;
            point->SetActive(false);
            std::erase(*points, point);
        }
    }
}

Vector3 CharacterSpawnController::DrawSpawnPoint() {
    // The pick needs a free point, so the lists must hold at least one between them.
    RefillSpawnPoints();
    SceneObject* point = Random::Pick(_spawnPointList);
    std::erase(_spawnPointList, point);
    _usedSpawnPointList.push_back(point);
    return point->Position();
}

// These points are not used up, so the same one may come twice running.
Vector3 CharacterSpawnController::GetRandomSuddenDeathPoint() const {
    return Random::Pick(_suddenDeathPointList)->Position();
}

Vector3 CharacterSpawnController::GetRandomPatrollPoint() const {
    return Random::Pick(_patrollPointList)->Position();
}

}  // namespace thicket
