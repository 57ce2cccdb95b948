/*
 * Builds the small visual parts of a fight: flat and upright sprites, still models and particle
 * effects. The public Add functions hang a new child on the given parent, put it on layer 0 and
 * return it for further changes. ParticleTemplate instead returns a recipe to be run later on
 * another object, and shares the loading of an effect with AddCarriedParticle.
 */
#include "content/fighters/visuals.h"

#include <cmath>

#include "characters/panel/billboard_object.h"
#include "core/particle.h"
#include "platform/format.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/model.h"
#include "platform/render/particle_system.h"
#include "platform/render/world_sprite.h"

namespace thicket {
namespace {

constexpr float kAboveGround = 0.05f;
constexpr float kFlashWhiteness = 0.3f;

Particle& AddParticle(SceneObject& object, const std::string& effect) {
    auto& particle = object.Add<Particle>();
    particle.particle = &object.Add<ParticleSystem>(LoadParticleEffect(effect));
    return particle;
}

}  // namespace

WorldSprite& AddGroundSprite(SceneObject& parent, std::string_view sprite, GroundOrder order, Color color) {
    auto& shown = parent.AddChild(std::string(sprite)).Add<WorldSprite>(Sprite::Load(sprite), Vector2(2));
    shown.color = color;
    // The ground sprites lie at the same height, so this order alone decides which covers which,
    // from -6 for Area up to -1 for Aim.
    shown.sortingOrder = static_cast<int>(order);
    shown.Object().SetLayer(0);
    shown.Object().SetLocalPosition(kUp * kAboveGround);
    shown.Object().SetLocalRotation(Euler(90, 0, 0));
    return shown;
}

WorldSprite& AddUprightSprite(SceneObject& parent, std::string_view sprite, Vector3 position, float size) {
    SceneObject& object = parent.AddChild(std::string(sprite), position);
    object.SetLayer(0);
    object.Add<BillboardObject>();
    return object.Add<WorldSprite>(Sprite::Load(sprite), Vector2(size));
}

SceneObject& AddStillModel(SceneObject& parent, const std::string& model) {
    SceneObject& object = parent.AddChild(model);
    object.SetLayer(0);
    object.Add<MeshRenderer>(LoadModelMesh(model));
    return object;
}

Particle& AddCarriedParticle(SceneObject& parent, const std::string& effect) {
    SceneObject& object = parent.AddChild(effect);
    object.SetLayer(0);
    Particle& particle = AddParticle(object, effect);
    particle.particle->playsOnEnable = true;
    return particle;
}

// Moves each channel three tenths of the way to 1, so 0 becomes 0.3, 0.5 becomes 0.65 and 1 stays
// as it is. Alpha is kept.
Color FlashColor(Color color) {
    const auto lighter = [](float channel) { return std::lerp(channel, 1.0f, kFlashWhiteness); };
    return {lighter(color.r), lighter(color.g), lighter(color.b), color.a};
}

Template<Particle> ParticleTemplate(const std::string& effect, std::string_view variant, Color tint) {
    // The function runs after this call has returned, so it holds copies of the effect's name and
    // the tint. The variant goes into the template's name alone; the effect is loaded without it.
    return {Format("{}{}", effect, variant), [effect, tint](SceneObject& object) -> Particle& {
                Particle& particle = AddParticle(object, effect);
                particle.particle->tint = tint;
                return particle;
            }};
}

}  // namespace thicket
