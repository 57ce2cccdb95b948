#include "lobby/character_select/select_character.h"

#include "lobby/circular_list/list_box.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene_object.h"

namespace thicket {
namespace {

constexpr int kZoomFrames = 30;
const Vector3 kZoomStep{0, 0, -0.03f};

}  // namespace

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

// A fighter that comes to the centre again before any drag starts over from the row, so that it never walks a
// second step closer to the camera.
void SelectCharacter::StepForward() {
    _zoom.Stop();
    Object().Get<ListBox>().BackToZeroZ();
    _zoom = StartSequence(Zoom());
}

Sequence SelectCharacter::Zoom() {
    for (int frame = 0; frame < kZoomFrames; ++frame) {
        Object().Translate(kZoomStep);
        co_await NextFrame();
    }
}

}  // namespace thicket
