// What projectiles and areas have in common: they hurt in a fighter's name.
#pragma once

#include "platform/scene/component.h"

namespace thicket {

class DamageObject : public Component {
public:
    int attackerIdx = 0;
    float damage = 0;

    // Set by the template.
    SceneObject* model = nullptr;
};

}  // namespace thicket
