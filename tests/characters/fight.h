// The arena, with round numbers in place of the character table's, so that tuning breaks no test.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "characters/character.h"
#include "data/character_data.h"
#include "support/arena.h"

namespace thicket {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::FloatNear;
using testing::IsEmpty;
using testing::SizeIs;

class Fight : public Arena {
protected:
    static constexpr int kHp = 1000;
    static constexpr int kShot = 10;   // A shot's damage,
    static constexpr int kBlast = 50;  // and an area's.
    static constexpr int kPower = 30;  // Of an area's effect.

    // At the origin, facing +z, with an onlooker far off so that the match outlasts an enemy's fall.
    Character& Player(const std::string& name, const Tweak& tweak = {});
    Character& Enemy(Vector3 position, const std::string& name = "Soose", const Tweak& tweak = {});
    static Tweak SkillPower(float power);
    static Tweak Shots(int count);

    // In the middle of a fight: the stats change and nothing else does.
    static void Restat(Character& fighter, const Tweak& tweak);

    // Before the match starts. Unlike AddWall, these shape the walkable ground. A lane one cell wide may run
    // through them along z.
    void PlantTrees(Rect ground, std::optional<int> laneX = {});
    void Walk(Character& fighter, Vector3 direction, float seconds);
    void ThrowAndLand(Character& thrower, Vector3 target);
    static void Afflict(Character& fighter, BuffType type, float seconds, float value = 0);

    static int Lost(const Character& fighter) { return kHp - fighter.hp; }
    static Color BodyColor(const Character& fighter);
    static std::string SkillIcon(const Character& fighter);  // Empty while there is none.
    static std::vector<std::string> Numbers(const Character& fighter);
    static std::vector<std::string> Numbers(const Character& fighter, Color color);  // Of that colour.
    static int PlayingParticles(std::string_view name);
    static int TakenParticles(std::string_view name);  // Out of their pool, playing or not.

private:
    static Tweak RoundNumbers(const Tweak& tweak);
};

}  // namespace thicket
