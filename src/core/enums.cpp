/*
 * Gives enum values their names, mostly by using the value as an index into a list of names. Each
 * such list must follow the declaration order of its enum, so a new value needs its name at the
 * same position. BuffType has a jump in its numbers and is split in two, and Layer has several
 * gaps and uses a switch.
 */
#include "core/enums.h"

#include <array>

namespace thicket {
namespace {

// The cast turns a negative number into a huge index, so at() throws for it as it does for one
// past the end. The view points at a string literal and stays valid.
template <class Enum, class... Names>
std::string_view NameAmong(Enum value, Names... names) {
    return std::array{names...}.at(static_cast<std::size_t>(value));
}

}  // namespace

std::string_view NameOf(SceneIndex value) {
    return NameAmong(value, "Loading", "MainMenu", "CharacterSelect", "MainPlay_Forest", "MainPlay_Ice",
                     "MainPlay_Desert", "ItemSelect", "Quest", "Shop", "None");
}

std::string_view NameOf(BuffType value) {
    // Numbers 7 to 19 belong to no buff; they come here and throw, as this list ends at 6.
    if (value < BuffType::ATKUP) {
        return NameAmong(value, "NONE", "SLOW", "STUN", "LOCK", "CHARM", "BLIND", "DOTDMG");
    }
    // Counts from ATKUP, which is 20: HEAL is 21 and gives index 1.
    return NameAmong(static_cast<int>(value) - static_cast<int>(BuffType::ATKUP), "ATKUP", "HEAL", "SPDUP");
}

std::string_view NameOf(Layer value) {
    switch (value) {
        case Layer::Default: return "Default";
        case Layer::Interface: return "Interface";
        case Layer::Minimap: return "Minimap";
        case Layer::Ground: return "Ground";
        case Layer::CharacterCollision: return "CharacterCollision";
        case Layer::Obstacle_High: return "Obstacle_High";
        case Layer::Obstacle_Middle: return "Obstacle_Middle";
        case Layer::Obstacle_Low: return "Obstacle_Low";
        case Layer::DamageObject: return "DamageObject";
        case Layer::ObjectUI: return "ObjectUI";
        case Layer::Bush: return "Bush";
        case Layer::ObstacleCollision: return "ObstacleCollision";
        case Layer::HitTrigger: return "HitTrigger";
        case Layer::NavObs: return "NavObs";
    }
    // Reached only for a number without a case, such as 17. CheckLayerName relies on this being
    // empty and not a throw.
    return {};
}

std::string_view NameOf(EquipType value) {
    return NameAmong(value, "WEAPON1", "WEAPON2", "HELMET", "ARMOR", "SHOES", "ACCESSARY", "NONE");
}

std::string_view NameOf(ItemClass value) {
    return NameAmong(value, "None", "Normal", "Magic", "Rare", "Epic", "Legend");
}

// Key1 is 2 here, but KEY1 is 3 in CashType and 4 in RewardType, so numbers can't be passed
// between these enums by a cast.
std::string_view NameOf(ItemType value) {
    return NameAmong(value, "CharCard", "Coin", "Key1", "Key2", "Key3", "Key4", "Key5", "Point", "Equip",
                     "None");
}

std::string_view NameOf(ChestType value) {
    return NameAmong(value, "Normal", "Rare", "Epic", "Char", "Item", "None");
}

std::string_view NameOf(Direction value) {
    return NameAmong(value, "Up", "Down", "Left", "Right", "Middle");
}

// The order differs from that of InputEvent, where Cancel is 1 and not 3.
std::string_view NameOf(TouchEvent value) {
    return NameAmong(value, "Up", "Drag", "EndDrag", "Cancel", "Down", "None");
}

std::string_view NameOf(OptionTarget value) {
    return NameAmong(value, "W1", "W2", "CH", "GD");
}

std::string_view NameOf(OptionName value) {
    return NameAmong(value, "RANGE", "SPEED", "RELOAD", "CRITICAL", "DOTDMG", "SHOTCOUNT", "EFFECTRANGE",
                     "HPREGEN", "GOLDBONUS");
}

}  // namespace thicket
