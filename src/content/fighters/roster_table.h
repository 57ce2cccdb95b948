// What each of the twenty fighters is made of. Its numbers are in the character table.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/enums.h"
#include "platform/color.h"

namespace thicket {

class Character;
class DirectBullet;
class GrenadeEffectObject;
class SceneObject;

struct FighterKit {
    // Puts a component of one particular class on the object.
    template <class Base>
    using Class = Base& (*)(SceneObject&);

    std::string AssetName() const;

    std::string_view name;
    std::string_view code;  // The end of its weapons' codes in the character table.
    Class<Character> fighter;

    Class<DirectBullet> shot;
    Color shotColor;

    Class<GrenadeEffectObject> area;
    Color areaColor;
    BuffType effect = BuffType::NONE;
    EffectCTType control = EffectCTType::NONE;
};

std::span<const FighterKit> Roster();
const FighterKit& KitOf(std::string_view name);  // Throws for a name that is not in the roster.

}  // namespace thicket
