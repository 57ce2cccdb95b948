/*
 * Turns an item into the stat lines that a popup can print. Gear is read from the item's own
 * fields, while a weapon lends just its type and level, and the numbers come from the current
 * character's record. Values are raised to the item's level before they are stored, and the growth
 * per level is kept beside them so that a caller can work out a gain.
 */
#include "lobby/equipment/item_stats.h"

#include <array>

#include "data/levels.h"
#include "data/player_manager.h"
#include "lobby/texts.h"
#include "platform/format.h"

namespace thicket {
namespace {

using enum ItemStat::Notation;

constexpr const char* kDamageCode = "12905";

// The two stats that gear of this type can have, still without their names.
std::array<ItemStat, 2> PossibleStats(const EquipData& item) {
    const auto stat = [&](float base, float perLevel, ItemStat::Notation notation) {
        return ItemStat{{}, Levelled(base, perLevel, item.level), perLevel, notation};
    };
    const ItemStat health = stat(static_cast<float>(item.hp), item.hpLvUp, OneDecimal);
    const ItemStat skillReload = stat(item.skillReload, item.skillRLvUp, Percent);
    // Regeneration and speed pass a growth of 0, so the upgrade popup shows no gain for them.
    switch (item.type) {
        case EquipType::HELMET: return {health, skillReload};
        case EquipType::ARMOR: return {health, stat(item.hpRegen, 0, OneDecimal)};
        case EquipType::SHOES: return {health, stat(item.moveSpeed, 0, OneDecimal)};
        default: return {skillReload, stat(item.wp1Damage, item.wp1DamageUpgrade, Percent)};
    }
}

// The catalogue names only the stats that an item has, so a lone second stat moves up to the first line.
std::vector<ItemStat> GearStats(const EquipData& item) {
    const auto [first, second] = PossibleStats(item);
    // With a first value of 0 both places hold the second stat, and the resize below cuts the
    // spare. Shoes without health but with one name become speed, speed and then speed alone.
    std::vector<ItemStat> stats{first.value != 0 ? first : second, second};
    const std::vector<std::string>& names = item.statusLocalCodeList;
    // Names are matched by position, so a list longer than the two possible stats yields no lines
    // at all.
    if (names.size() > stats.size()) return {};
    stats.resize(names.size());
    for (std::size_t i = 0; i < stats.size(); ++i) stats[i].nameCode = names[i];
    return stats;
}

std::vector<ItemStat> MainWeaponStats(const CharacterData& fighter, int level) {
    const float damage = Levelled(fighter.wp1Damage, fighter.wp1DamageUpgrade, level);
    if (damage < 1) return {};
    return {{kDamageCode, damage, fighter.wp1DamageUpgrade}};
}

// A stat that does not grow gets no line and the later ones move up: without growth in effect
// power, effect time follows damage directly.
std::vector<ItemStat> SubWeaponStats(const CharacterData& fighter, int level) {
    std::vector<ItemStat> stats;
    const auto addIfItGrows = [&](const std::string& nameCode, float base, float perLevel) {
        if (perLevel != 0) stats.push_back({nameCode, Levelled(base, perLevel, level), perLevel});
    };
    addIfItGrows(kDamageCode, fighter.wp2Damage, fighter.wp2DamageUpgrade);
    addIfItGrows(fighter.subupLocalcode1, fighter.wp2EffectPower, fighter.wp2EffectPowerUpgrade);
    addIfItGrows(fighter.subupLocalcode2, fighter.wp2EffectTime, fighter.wp2EffectTimeUpgrade);
    addIfItGrows(fighter.subupLocalcode3, fighter.wp2LifeTime, fighter.wp2LifeTimeUpgrade);
    return stats;
}

}  // namespace

// Both an empty code and "-1" count as no name.
bool ItemStat::HasName() const {
    return !nameCode.empty() && nameCode != "-1";
}

std::string ItemStat::Name() const {
    return LocalText(nameCode);
}

// A percentage is stored as it is printed, not as a fraction: 12.5 becomes "12.5%".
std::string ItemStat::ValueText() const {
    if (notation == Plain) return PlainDecimal(value);
    return Format("{:.1f}{}", value, notation == Percent ? "%" : "");
}

bool IsWeapon(EquipType type) {
    return type == EquipType::WEAPON1 || type == EquipType::WEAPON2;
}

std::vector<ItemStat> StatsOf(const EquipData& item) {
    if (!IsWeapon(item.type)) return GearStats(item);
    const CharacterData& fighter = PlayerManager::Instance().CurrentCharacterData();
    return item.type == EquipType::WEAPON1 ? MainWeaponStats(fighter, item.level)
                                           : SubWeaponStats(fighter, item.level);
}

}  // namespace thicket
