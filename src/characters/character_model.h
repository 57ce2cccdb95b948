// The visible part of a fighter: its body and its weapons.
#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace thicket {

class Character;
class Material;

class CharacterModel final : public Component {
public:
    void OnOffModel(bool isOn);
    void OffModel();  // And the minimap icon with it.

    std::vector<Material*> BodyMaterials() const;
    std::vector<Material*> WeaponMaterials() const;

    // Set by the template.
    Character* character = nullptr;
    SceneObject* characterModel = nullptr;
    SceneObject* weaponModel = nullptr;
    SceneObject* weaponModel2 = nullptr;  // Most fighters have none.
};

}  // namespace thicket
