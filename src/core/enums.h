// The enums that several floors of the game share. Save files, tables and sprite keys hold some of their
// numbers and names, so neither may change.
#pragma once

#include <cstdint>
#include <string_view>

namespace thicket {

// The build order of the scenes. None is "no map chosen".
enum class SceneIndex {
    Loading,
    MainMenu,
    CharacterSelect,
    MainPlay_Forest,
    MainPlay_Ice,
    MainPlay_Desert,
    ItemSelect,
    Quest,
    Shop,
    None,
};

enum class Layer {
    Default = 0,
    Interface = 5,
    Minimap = 8,
    Ground = 9,
    CharacterCollision = 10,
    Obstacle_High = 11,
    Obstacle_Middle = 12,
    Obstacle_Low = 13,
    DamageObject = 14,
    ObjectUI = 15,
    Bush = 16,
    ObstacleCollision = 18,
    HitTrigger = 19,
    NavObs = 23,
};

// The match and its fighters.
enum class GameState { Loading, Play, Pause, GameOver };
enum class CharacterState { Alive, Falldown, Death, Revive };
enum class AttackType { Normal, Grenade, Skill, Null };
enum class AttackInputType { NONE, HOLD, AIM, SHOOT };
enum class ShootType { RADIAL, NORMAL, MULTY, WIFI, RAPIDFIRE, ROUND, DOUBLE, LASER };
enum class HitType { SPLASH, PENETRATE, NORMAL };
enum class BuffType { NONE, SLOW, STUN, LOCK, CHARM, BLIND, DOTDMG, ATKUP = 20, HEAL, SPDUP };
enum class EffectCTType { NONE, KNOCKBACK, FEAR };

// Gear, money and rewards.
enum class EquipType : std::int32_t { WEAPON1, WEAPON2, HELMET, ARMOR, SHOES, ACCESSARY, NONE };
enum class ItemClass : std::int32_t { None, Normal, Magic, Rare, Epic, Legend };
enum class CashType : std::int32_t { GEM, GOLD, KEY1 = 3, KEY2, KEY3, KEY4, KEY5, NONE };
enum class ItemType : std::int32_t { CharCard, Coin, Key1, Key2, Key3, Key4, Key5, Point, Equip, None };
enum class RewardType : std::int32_t {
    COIN,
    CHARCARD,
    GEM,
    SKIN,
    KEY1,
    KEY2,
    KEY3,
    KEY4,
    KEY5,
    PASS,
    ITEM,
    NONE
};
enum class ChestType : std::int32_t { Normal, Rare, Epic, Char, Item, None };
enum class OptionTarget : std::int32_t { W1, W2, CH, GD };
enum class OptionName : std::int32_t {
    RANGE,
    SPEED,
    RELOAD,
    CRITICAL,
    DOTDMG,
    SHOTCOUNT,
    EFFECTRANGE,
    HPREGEN,
    GOLDBONUS
};
enum class DailyRecordType : std::int32_t { ClearQuest, Kill, Play, Damage, LiveTime, Gold, Win, Point };

// The touch controls.
enum class TouchEvent { Up, Drag, EndDrag, Cancel, Down, None };
enum class JoystickType { Move, AttackA, AttackB, None };
enum class InputEvent { Up, Cancel, Down, Stay, None };
enum class Direction { Up, Down, Left, Right, Middle };

// A value's name as it is written above. A number that is no value throws.
std::string_view NameOf(SceneIndex value);
std::string_view NameOf(BuffType value);
std::string_view NameOf(Layer value);  // Empty for a number that is no layer.
std::string_view NameOf(EquipType value);
std::string_view NameOf(ItemClass value);
std::string_view NameOf(ItemType value);
std::string_view NameOf(ChestType value);
std::string_view NameOf(OptionTarget value);
std::string_view NameOf(OptionName value);
std::string_view NameOf(Direction value);
std::string_view NameOf(TouchEvent value);

}  // namespace thicket
