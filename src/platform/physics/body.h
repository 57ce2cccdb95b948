// Makes its object give way. The solid colliders on or under the object are pushed, along the ground, out of
// the solid colliders on the blocking layers; two bodies share the push. Contacts go to the components of
// this object.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/layer_mask.h"

namespace thicket {

class Body final : public Component {
public:
    explicit Body(LayerMask blockingLayers = {}) : blockedBy(blockingLayers) {}

    LayerMask blockedBy;
    Vector3 velocity;  // In units a second of the engine's clock.

private:
    void OnPhysicsStep() override;
};

}  // namespace thicket
