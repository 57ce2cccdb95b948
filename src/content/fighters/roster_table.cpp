/*
 * Holds the constant table that ties each fighter's name and code to its component, its shot and
 * its grenade's area, with their colors and effects. The class columns hold functions that add a
 * component to an object and return it as the column's base type, so templates can build a fighter
 * without knowing its class. Roster gives the whole table in order, and KitOf finds one row by
 * name. Rows that leave out the last columns take the defaults of FighterKit.
 */
#include "content/fighters/roster_table.h"

#include <algorithm>
#include <stdexcept>

#include "characters/roster/als.h"
#include "characters/roster/ari.h"
#include "characters/roster/baba.h"
#include "characters/roster/bandi.h"
#include "characters/roster/bebee.h"
#include "characters/roster/bency.h"
#include "characters/roster/doogie.h"
#include "characters/roster/doori.h"
#include "characters/roster/horbee.h"
#include "characters/roster/morpho.h"
#include "characters/roster/plain_fighters.h"
#include "characters/roster/rozi.h"
#include "characters/roster/ruby.h"
#include "characters/roster/shasha.h"
#include "characters/roster/wingky.h"
#include "characters/roster/wormi.h"
#include "characters/roster/zed.h"
#include "characters/weapons/axe.h"
#include "characters/weapons/bazooka.h"
#include "characters/weapons/dagger.h"
#include "characters/weapons/trailing_bullet.h"
#include "characters/weapons/wifi.h"
#include "core/function.h"
#include "platform/format.h"

namespace thicket {
namespace {

// Becomes a FighterKit::Class of whichever base the table's column asks for.
template <class T>
struct Adder {
    // The compiler deduces Base from the column being filled, so a row need not name it. T must
    // derive from that base, or the returned reference will not convert and the row fails to
    // compile.
    template <class Base>
    constexpr operator FighterKit::Class<Base>() const {
        // The lambda captures nothing, as T and Base are fixed at compile time; this lets the
        // table be constexpr.
        return [](SceneObject& object) -> Base& { return object.Add<T>(); };
    }
};

// A value and not a function, so the rows write it without parentheses. In the Als row, Add<Als>
// turns into the fighter column's type and Add<Bullet> into the shot column's, by the same
// conversion.
template <class T>
constexpr Adder<T> Add;

// clang-format off
constexpr FighterKit kRoster[] = {
    {"Als", "AL", Add<Als>, Add<Bullet>, Color::Hex(0xD4FF5A),
     Add<AlsEffectObject>, Color::Hex(0xF2A93B), BuffType::SLOW},
    {"Ari", "AR", Add<Ari>, Add<Bolt>, Color::Hex(0xFF6A5A),
     Add<AriEffectObject>, Color::Hex(0xF0485F), BuffType::NONE, EffectCTType::KNOCKBACK},
    {"Baba", "BA", Add<Baba>, Add<Axe>, Color::Hex(0xA8B0D0),
     Add<BabaEffectObject>, Color::Hex(0xB9A48A), BuffType::STUN},
    {"Bebee", "BE", Add<Bebee>, Add<Sting>, Color::Hex(0xFFC933),
     Add<BebeeEffectObject>, Color::Hex(0xFFC933)},
    {"Bency", "BC", Add<Bency>, Add<Dagger>, Color::Hex(0xB47CFF),
     Add<BencyEffectObject>, Color::Hex(0xFF7AC8), BuffType::CHARM},
    {"Doogie", "DG", Add<Doogie>, Add<Bullet>, Color::Hex(0xFFA04A),
     Add<DoogieEffectObject>, Color::Hex(0xFF8A2B), BuffType::NONE, EffectCTType::KNOCKBACK},
    {"Wingky", "WK", Add<Wingky>, Add<Bolt>, Color::Hex(0x4DB8FF),
     Add<WingkyEffectObject>, Color::Hex(0x8FD6FF), BuffType::SLOW},
    {"Zed", "ZD", Add<Zed>, Add<Wifi>, Color::Hex(0x16FED7),
     Add<ZedEffectObject>, Color::Hex(0xA86BFF), BuffType::LOCK},
    {"Bandi", "BD", Add<Bandi>, Add<Bolt>, Color::Hex(0xE4FF5A),
     Add<BandiEffectObject>, Color::Hex(0xFFF27A), BuffType::STUN},
    {"Doori", "DR", Add<Doori>, Add<Bullet>, Color::Hex(0x48D890),
     Add<DooriEffectObject>, Color::Hex(0x4DB8FF)},
    {"Horbee", "HB", Add<Horbee>, Add<Sting>, Color::Hex(0xFF5A3A),
     Add<HorbeeEffectObject>, Color::Hex(0x9BE04A)},
    {"Kkomi", "KK", Add<Kkomi>, Add<Bullet>, Color::Hex(0xFFA83A),
     Add<InstantEffectObject>, Color::Hex(0xC98A45), BuffType::DOTDMG},
    {"Lia", "LI", Add<Lia>, Add<Dagger>, Color::Hex(0xFF8A2B),
     Add<InstantEffectObject>, Color::Hex(0x4FBF4A), BuffType::LOCK},
    {"Morpho", "MO", Add<Morpho>, Add<Wifi>, Color::Hex(0xFFE27A),
     Add<LongTermEffectObject>, Color::Hex(0x8F9BFF), BuffType::SLOW},
    {"Nari", "NA", Add<Nari>, Add<Sting>, Color::Hex(0x30E8C0),
     Add<InstantEffectObject>, Color::Hex(0x4DB8FF), BuffType::SLOW, EffectCTType::KNOCKBACK},
    {"Rozi", "RO", Add<Rozi>, Add<Bazooka>, Color::Hex(0xFF5FA8),
     Add<RoziEffectObject>, Color::Hex(0xFF8A2B), BuffType::NONE, EffectCTType::FEAR},
    {"Ruby", "RU", Add<Ruby>, Add<Bolt>, Color::Hex(0xFF4F6B),
     Add<RubyEffectObject>, Color::Hex(0xFF6A2B), BuffType::DOTDMG},
    {"Shasha", "SH", Add<Shasha>, Add<Dagger>, Color::Hex(0x16E0C8),
     Add<InstantEffectObject>, Color::Hex(0xFF9BE8), BuffType::SLOW},
    {"Soose", "SO", Add<Soose>, Add<Axe>, Color::Hex(0xFF7A7A),
     Add<InstantEffectObject>, Color::Hex(0xB8824A), BuffType::STUN, EffectCTType::KNOCKBACK},
    {"Wormi", "WO", Add<Wormi>, Add<Bullet>, Color::Hex(0xFF9A70),
     Add<WormiEffectObject>, Color::Hex(0x8A5A36), BuffType::SLOW},
};
// clang-format on

}  // namespace

std::string FighterKit::AssetName() const {
    // Asset files are looked up by this lower-case form: "Als" becomes "als", which makes its area
    // sprite "area_als". Renaming a fighter therefore also changes the names of the assets it
    // needs.
    return Function::ToLower(name);
}

std::span<const FighterKit> Roster() {
    // The span views a static array, so references to its rows stay valid while the program runs.
    // The templates depend on this, since their builders keep such references.
    return kRoster;
}

const FighterKit& KitOf(std::string_view name) {
    // Compares whole names with their case, so "Horbee" is found and "horbee" is not. If two rows
    // shared a name, the first would win.
    const FighterKit* kit = std::ranges::find(kRoster, name, &FighterKit::name);
    // A failed search yields the end pointer, which must not be dereferenced, so an unknown name
    // ends in an exception and not in a default kit.
    if (kit == std::end(kRoster)) throw std::out_of_range(Format("No fighter is named \"{}\"", name));
    return *kit;
}

}  // namespace thicket
