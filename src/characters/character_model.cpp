/*
 * Switches a fighter's body and weapons on or off together and hands out pointers to their
 * materials, so that callers can tint or fade body and weapons separately.
 */
#include "characters/character_model.h"

#include <algorithm>

#include "characters/character.h"
#include "platform/render/mesh_renderer.h"

namespace thicket {
namespace {

// A null tree adds nothing, which covers a fighter without a second weapon. The pointers lead into
// the renderers themselves, so they hold only as long as those renderers live.
void CollectMaterials(const SceneObject* tree, std::vector<Material*>& materials) {
    if (tree == nullptr) return;
    for (MeshRenderer* renderer : tree->FindAllInTree<MeshRenderer>()) {
        materials.push_back(&renderer->material);
    }
}

}  // namespace

void CharacterModel::OnOffModel(bool isOn) {
    for (SceneObject* part : {characterModel, weaponModel, weaponModel2}) {
        if (part != nullptr) part->SetActive(isOn);
    }
}

void CharacterModel::OffModel() {
    OnOffModel(false);
    character->OnOffMinimapIcon(false);
}

// The search through the body's tree also finds weapons attached to it, so their materials are
// taken out again by address.
std::vector<Material*> CharacterModel::BodyMaterials() const {
    std::vector<Material*> materials;
    CollectMaterials(characterModel, materials);
    // The weapons hang on the body's joints.
    for (Material* ofWeapon : WeaponMaterials()) std::erase(materials, ofWeapon);
    return materials;
}

std::vector<Material*> CharacterModel::WeaponMaterials() const {
    std::vector<Material*> materials;
    CollectMaterials(weaponModel, materials);
    CollectMaterials(weaponModel2, materials);
    return materials;
}

}  // namespace thicket
