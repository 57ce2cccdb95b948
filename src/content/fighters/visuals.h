// The bits of look that the templates of a fight are put together from.
#pragma once

#include <string>
#include <string_view>

#include "platform/color.h"
#include "platform/scene/template.h"

namespace thicket {

class Particle;
class WorldSprite;

// What lies flat on the ground, from the lowest up.
enum class GroundOrder { Area = -6, MarkerFill, Marker, Shadow, Circle, Aim };

// A new child that lies on the ground: the sprite, two units across at scale 1, in the child's x-y plane.
WorldSprite& AddGroundSprite(SceneObject& parent, std::string_view sprite, GroundOrder order,
                             Color color = {});

// A new child that shows the sprite upright on the screen, however its parent turns.
WorldSprite& AddUprightSprite(SceneObject& parent, std::string_view sprite, Vector3 position, float size);

// A new child that shows the whole model as one mesh.
SceneObject& AddStillModel(SceneObject& parent, const std::string& model);

// A new child that plays the effect whenever it is active.
Particle& AddCarriedParticle(SceneObject& parent, const std::string& effect);

// Lightened, so that a flash stands out from the fighter behind it.
Color FlashColor(Color color);

// Copies are pooled by the template's name, so each tint of an effect needs a `variant` of its own.
Template<Particle> ParticleTemplate(const std::string& effect, std::string_view variant = {},
                                    Color tint = {});

}  // namespace thicket
