// One fighter's model in the character ring.
#pragma once

#include <vector>

#include "data/character_data.h"
#include "platform/color.h"
#include "platform/scene/component.h"

namespace thicket {

class Animator;
class Material;

class SelectCharacter final : public Component {
public:
    const CharacterData* Data() const { return _data; }
    void SetData(const CharacterData& data);
    void SetColor(Color color);  // Only once it has been active.

    // Toward the camera over the next frames, from its place in the row, and there it stays until a drag
    // puts the row straight.
    void StepForward();

    CharacterData gameData;

    // Set by the scene.
    Animator* animator = nullptr;
    SceneObject* model = nullptr;

private:
    void OnCreate() override;
    Sequence Zoom();

    const CharacterData* _data = nullptr;
    std::vector<Material*> _materialsList;
    SequenceHandle _zoom;
};

}  // namespace thicket
