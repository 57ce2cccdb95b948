/*
 * Moves the object by its velocity at each physics step, unless that is zero.
 */
#include "platform/physics/body.h"

#include "platform/scene/scene_object.h"
#include "platform/services/time.h"

namespace thicket {

void Body::OnPhysicsStep() {
    if (velocity != kZero) Object().Translate(velocity * Time::kPhysicsStep);
}

}  // namespace thicket
