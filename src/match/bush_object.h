// A bush. It keeps `isBush` of the fighters in its trigger up to date; the fighters hide themselves by that.
#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace thicket {

class Character;
class SubBush;

class BushObject final : public Component {
public:
    // Set by the scene.
    SubBush* subBushObject = nullptr;
    std::vector<SceneObject*> points;  // The first is where the bush stands.

private:
    void OnPhysicsStep() override;
    void OnTriggerStay(Collider& other) override;

    std::vector<Character*> beforeBushList;
    std::vector<Character*> currentBushList;  // Reported inside since this component's last physics step.
};

}  // namespace thicket
