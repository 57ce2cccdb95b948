#include "content/fighters/area_templates.h"

#include <optional>

#include "characters/areas/skill_object.h"
#include "characters/roster/als.h"
#include "characters/roster/bebee.h"
#include "characters/roster/bency.h"
#include "characters/roster/doori.h"
#include "characters/roster/ruby.h"
#include "characters/roster/wormi.h"
#include "content/fighters/roster_table.h"
#include "content/fighters/visuals.h"
#include "core/particle.h"
#include "platform/format.h"
#include "platform/physics/collider.h"
#include "platform/render/world_sprite.h"

namespace thicket {
namespace {

// An area's particles are made for this radius.
constexpr float kDefaultRadius = Global::SIZE_SUB_EFFECTRANGE_DEFAULT / 2;

// A model that does not grow with its area stands in the middle as a prop, small enough for the narrowest.
constexpr float kPropRadius = 1.5f;

// At a skill power of 1.
const Vector3 kBarrierSize{1.2f, 1.1f, 0.4f};

// Ruby's and Wormi's areas grow their Model from a radius of 1 to theirs, and Als's from the default radius;
// what it carries is drawn for that radius. The other areas keep it as it is made here.
std::optional<float> GrowsFrom(const LongTermEffectObject& area) {
    if (dynamic_cast<const AlsEffectObject*>(&area) != nullptr) return kDefaultRadius;
    const bool growsFromOne = dynamic_cast<const RubyEffectObject*>(&area) != nullptr ||
                              dynamic_cast<const WormiEffectObject*>(&area) != nullptr;
    return growsFromOne ? std::optional(1.0f) : std::nullopt;
}

void AddLastingLook(LongTermEffectObject& area, const FighterKit& kit) {
    area._effectRangeRenderer =
        &AddGroundSprite(area.Object(), "area_" + kit.AssetName(), GroundOrder::Area).Object();

    const std::optional<float> grownFrom = GrowsFrom(area);
    area.model = &area.Object().AddChild("Model");
    AddStillModel(*area.model, "areas/" + kit.AssetName())
        .SetLocalScale(Vector3(grownFrom.value_or(kPropRadius)));

    // Doori's area plays its particle pulse by pulse.
    if (dynamic_cast<DooriEffectObject*>(&area) != nullptr) return;
    Particle& aura = AddCarriedParticle(*area.model, "area_" + kit.AssetName());
    aura.Object().SetLocalScale(Vector3(grownFrom.value_or(kDefaultRadius) / kDefaultRadius));
    if (auto* bency = dynamic_cast<BencyEffectObject*>(&area)) bency->_heartParticle = &aura;
}

GrenadeEffectObject& BuildArea(SceneObject& object, const FighterKit& kit) {
    object.SetLayer(Layer::DamageObject);
    GrenadeEffectObject& area = kit.area(object);
    area._debuffType1 = kit.effect;
    area._effectCTType = kit.control;
    area._effectParticle = ParticleTemplate("area_" + kit.AssetName());
    if (auto* lasting = dynamic_cast<LongTermEffectObject*>(&area)) {
        lasting->_rangeCollider = &object.Add<SphereCollider>(1.0f);
        lasting->_rangeCollider->MakeTrigger(LayerMask::Of(Layer::HitTrigger));
        AddLastingLook(*lasting, kit);
    } else {
        // Its picture is one of its particles, so that it can spread and fade.
        area._effectRangeRenderer =
            &AddGroundSprite(object, "world_range_circle", GroundOrder::Area, kit.areaColor).Object();
    }
    return area;
}

// As a wall of middle height, it stops walkers and shots, and lets throws pass.
SkillObject& BuildBarrier(SceneObject& object) {
    object.SetLayer(Layer::Obstacle_Middle);
    object.Add<BoxCollider>(kBarrierSize, kUp * kBarrierSize.y / 2.0f);
    AddStillModel(object, "skills/barrier");
    AddCarriedParticle(object, "barrier");
    return object.Add<SkillObject>();
}

}  // namespace

Template<GrenadeEffectObject> AreaTemplate(const FighterKit& kit) {
    return {Format("SE{}", kit.code),
            [&kit](SceneObject& object) -> GrenadeEffectObject& { return BuildArea(object, kit); }};
}

Template<SkillObject> BarrierTemplate() {
    return {Bebee::kBarrierName, BuildBarrier};
}

}  // namespace thicket
