// The real match scene on an empty, fenced map of 40 by 40 cells round the origin.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "characters/character.h"
#include "characters/weapons/default_bullet.h"
#include "data/character_data.h"
#include "match/controls/tap_joystick.h"
#include "support/engine_test.h"

namespace thicket {

class EnemyCtrl;
class Joystick;

class Arena : public EngineTest {
protected:
    // Changes a copy of a fighter's table row, so that a test does not hang on the shipped numbers.
    using Tweak = std::function<void(CharacterData&)>;

    Arena();

    // Starts the match and skips its countdown. The fighter stands at the origin, facing +z.
    Character& SpawnPlayer(std::string_view name, const Tweak& tweak = {});
    void OpenMatch(
        std::string_view name);  // Leaves it at the start of its countdown, on the table's numbers.

    // It stands still, unless its controller is enabled. The last one's fall ends the match.
    Character& SpawnEnemy(std::string_view name, Vector3 position, const Tweak& tweak = {});
    static EnemyCtrl& MindOf(const Character& enemy);

    // As high as that layer's obstacles are. The enemies' paths do not know of it.
    static SceneObject& AddWall(Vector2 center, Vector2 size, Layer layer = Layer::Obstacle_High);

    // For the next match: the map's header lines, and symbols to put on the cells at these ground points.
    void UseMap(std::string_view header, const std::vector<std::pair<char, Vector2>>& cells);

    // The zone is that wide from now on, and stands there if a centre is given.
    static void SetZone(float width, std::optional<Vector3> center = {});

    static std::vector<DefaultBullet*> InFlight();
    static bool IsShown(const Character& fighter);

    static Joystick& Controls();
    static TapJoystick& Stick(int number);
    static bool SkillButtonIsCooling();
    static bool StickIsCooling(int stick) { return Stick(stick).IsCooling(); }
    void TogglePause() { Tap("Pause"); }
};

}  // namespace thicket
