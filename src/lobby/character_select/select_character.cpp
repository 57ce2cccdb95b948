#include "lobby/character_select/select_character.h"

#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene_object.h"

namespace thicket {

void SelectCharacter::OnCreate() {
    for (MeshRenderer* renderer : model->FindAllInTree<MeshRenderer>()) {
        _materialsList.push_back(&renderer->material);
    }
}

void SelectCharacter::SetData(const CharacterData& data) {
    _data = &data;
    gameData = data.Copy();
}

void SelectCharacter::SetColor(Color color) {
    for (Material* material : _materialsList) material->color = color;
}

}  // namespace thicket
