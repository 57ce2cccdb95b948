// The game's tuning constants. Times are in seconds.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "core/enums.h"

namespace thicket {

using LayerSet = std::span<const Layer>;

namespace Global {

// What stops a fighter, a shot, a throw, and the sound wave that nothing stops.
inline constexpr std::array LAYER_CHAR_BLOCK{Layer::Obstacle_High, Layer::Obstacle_Middle,
                                             Layer::Obstacle_Low};
inline constexpr std::array LAYER_WP1_BLOCK{Layer::Obstacle_High, Layer::Obstacle_Middle};
inline constexpr std::array LAYER_WP2_BLOCK{Layer::Obstacle_High};
inline constexpr std::array<Layer, 0> LAYER_WIFI_BLOCK{};

// Sprite keys, for Format.
inline constexpr std::string_view FORMAT_NAME_FW_SPRITE = "primary_{0}";  // A lower-case fighter name.
inline constexpr std::string_view FORMAT_NAME_SW_SPRITE = "secondary_{0}";
inline constexpr std::string_view FORMAT_NAME_OPTION_SPRITE = "option_{0}_{1}";  // Target and stat, by name.
inline constexpr std::string_view FORMAT_NAME_ITEM_BOX = "ItemBox_{0}";          // An ItemClass, by number.

inline constexpr float CHARACTER_OBSTACLE_LAYCAST_HEIGHT = 0.2f;
inline constexpr float SIZE_SUB_EFFECTRANGE_DEFAULT = 5;  // The range at which an area's look has scale 1.
inline constexpr int DOT_DAMAGE_TIME = 3;

// Skills. A count is a number of charges; a dash's speed is the skill's power over its time.
inline constexpr int ALS_SKILL_COUNT = 3;
inline constexpr float ALS_SKILL_FLYSPEED_MULT = 2;
inline constexpr float ARI_SKILL_TIME = 4;
inline constexpr float BABA_SKILL_TIME = 0.2f;
inline constexpr float BABA_SKILL_DAMAGE_MULT = 0.5f;
inline constexpr float BABA_SKILL_STUN_TIME = 1.5f;
inline constexpr float BEBEE_SKILL_LIFETIME = 5;
inline constexpr float DOOGIE_SKILL_TIME = 0.3f;
inline constexpr float DOORI_SKILL_TIME = 3;
inline constexpr int HORBEE_SW_COUNT = 12;        // The shots in the ring,
inline constexpr float HORBEE_SW_INTERVAL = 360;  // and the degrees that they are spread over.
inline constexpr float HORBEE_SKILL_RANGE = 7;
inline constexpr int ROZI_SKILL_COUNT = 2;
inline constexpr float ROZI_SKILL_FLYSPEED_MULT = 2;
inline constexpr int RUBY_SKILL_COUNT = 2;
inline constexpr int RUBY_SKILL_DAMAGE_MULT = 2;
inline constexpr int WINGKY_SKILL_COUNT = 3;
inline constexpr float WORMI_SKILL_TIME = 2;
inline constexpr float ZED_SKILL_TIME = 0.2f;
inline constexpr float ZED_SKILL_FIRST_WAITTIME = 2;  // How long the second dash stays ready.

// Sound clips.
inline constexpr std::string_view SOUND_BGM_HOME = "SomethingBGM";
inline constexpr std::string_view SOUND_BGM_GAME = "Enjoy It";
inline constexpr std::string_view SOUND_SFX_SHOOT_BOLT = "Bolt";
inline constexpr std::string_view SOUND_SFX_SHOOT_AXEDAGGER = "AxeDagger";
inline constexpr std::string_view SOUND_SFX_MAIN_HIT = "MainHit";
inline constexpr std::string_view SOUND_SFX_GRENADE_BOMB = "GrenadeBomb";

}  // namespace Global
}  // namespace thicket
