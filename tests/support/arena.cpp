/*
 * Builds small matches in the real game scene and reaches into them for tests. The constructor
 * installs a bare map, which a test may replace through UseMap before it opens a match.
 * SpawnPlayer opens the match and waits for play; the enemy, wall, zone and control helpers then
 * work on the scene that is running. Restat gives both sides' fighters their test numbers, from a
 * changed copy of the table row.
 */
#include "support/arena.h"

#include "characters/character_model.h"
#include "content/scenes.h"
#include "core/localize_controller.h"
#include "core/object_pool_controller.h"
#include "core/scene_changer.h"
#include "data/data_controller.h"
#include "match/ai/enemy_ctrl.h"
#include "match/character_spawn_controller.h"
#include "match/controls/joystick.h"
#include "match/controls/tap_button.h"
#include "match/game_scene.h"
#include "match/sudden_death.h"
#include "platform/physics/collider.h"
#include "platform/scene/scenes.h"
#include "playtest/profiles.h"
#include "playtest/routes.h"

namespace thicket {
namespace {

constexpr int kSide = 40;

// Returns the table's own row, so callers copy it before changing it. An unknown name throws,
// which ends the test with that name in the message.
const CharacterData& RowOf(std::string_view name) {
    for (const CharacterData* row : DataController::Instance().CharacterDataList()) {
        if (row->name == name) return *row;
    }
    throw std::invalid_argument(Format("No fighter is named {}", name));
}

void Restat(Character& fighter, const std::function<void(CharacterData&)>& tweak) {
    CharacterData row = RowOf(fighter.gameData.name);
    // Calling an empty `std::function` would throw, and the default tweak is empty.
    if (tweak) tweak(row);
    fighter.SetData({row, 1, 1, 1});
    fighter.Initialize();
}

float HeightOf(Layer obstacle) {
    if (obstacle == Layer::Obstacle_High) return 2.2f;
    return obstacle == Layer::Obstacle_Middle ? 1.1f : 0.4f;
}

}  // namespace

Arena::Arena() {
    UseMap("enemies 0\nfirst_call 0", {{'S', {0, 0}}, {'P', {10, 10}}, {'Z', {0, -5}}});
}

// A cell given twice keeps its last symbol. The restart replaces the engine, so references into an
// earlier match do not outlive this call.
void Arena::UseMap(std::string_view header, const std::vector<std::pair<char, Vector2>>& cells) {
    std::vector<std::string> rows(kSide, std::string(kSide, '.'));
    for (const auto& [symbol, point] : cells) {
        // The first row is the far edge, y = 19, and the first column is x = -20. So (10, 10) goes
        // to row 20 - 1 - 10 = 9, column 30, and (0, -5) to row 24, column 20. A point off the
        // grid makes `at` throw.
        rows.at(kSide / 2 - 1 - FloorToInt(point.y)).at(kSide / 2 + FloorToInt(point.x)) = symbol;
    }
    std::string map = Format("{}\nprop T high pine\nprop b bush fern\ngrid\n", header);
    for (const std::string& row : rows) map += row + "\n";
    ReplaceAsset("maps/forest.map", map);
    Restart();
}

void Arena::OpenMatch(std::string_view name) {
    SaveProfileWithFighter(RowOf(name).number);
    LocalizeController::Create();
    RegisterScenes();
    SceneChanger::Instance().nextScene = SceneIndex::MainPlay_Forest;
    SceneChanger::Instance().ChangeNextScene();
    RunFrames(2);
}

Character& Arena::SpawnPlayer(std::string_view name, const Tweak& tweak) {
    OpenMatch(name);
    WaitForPlay(*this);

    Character& player = *CharacterSpawnController::Instance()->Fighters().at(kPlayerIdx);
    // Done once play has begun, so the tweak replaces the numbers the match gave the fighter.
    Restat(player, tweak);
    player.SetPosition(kZero);
    return player;
}

Character& Arena::SpawnEnemy(std::string_view name, Vector3 position, const Tweak& tweak) {
    EnemyCtrl& mind = CharacterSpawnController::Instance()->GetNewEnemyCharacter(RowOf(name).number, 1, 1, 1);
    // Switched off before the enemy is placed. A test that wants it to act enables it through
    // MindOf.
    mind.SetEnabled(false);
    Restat(*mind.character, tweak);
    GameScene::Instance()->ReadyEnemy(mind, position);
    return *mind.character;
}

EnemyCtrl& Arena::MindOf(const Character& enemy) {
    return enemy.Object().Get<EnemyCtrl>();
}

SceneObject& Arena::AddWall(Vector2 center, Vector2 size, Layer layer) {
    const float height = HeightOf(layer);
    SceneObject& wall = Scenes::Root().AddChild("Wall", AtHeight(center, 0));
    wall.SetLayer(layer);
    // The box reaches one unit below the ground and ends at the layer's height. For a high wall it
    // is 3.2 tall round a centre at 0.6, so it spans -1 to 2.2.
    wall.AddChild("Collider").Add<BoxCollider>(AtHeight(size, height + 1), kUp * (height - 1) / 2.0f);
    return wall;
}

void Arena::SetZone(float width, std::optional<Vector3> center) {
    SuddenDeath& zone = *GameScene::Instance()->_suddenDeath;
    // Without a centre the zone stays where it is and changes its width alone.
    if (center) zone.SetPosition(*center);
    zone._suddenDeathCircle->SetLocalScale(Vector3(width));
}

std::vector<DefaultBullet*> Arena::InFlight() {
    return ObjectPoolController::Instance()->CurrentUsingBullets();
}

TapJoystick& Arena::Stick(int number) {
    return *Controls()._attackJoystickArray.at(number);
}

bool Arena::IsShown(const Character& fighter) {
    return fighter._characterModel->characterModel->IsActiveInTree();
}

Joystick& Arena::Controls() {
    return *GameScene::Instance()->joystickController;
}

bool Arena::SkillButtonIsCooling() {
    return Controls()._skillButton->IsCooling();
}

}  // namespace thicket
