#include "content/fighters/projectile_templates.h"

#include "characters/roster/horbee.h"
#include "characters/weapons/axe.h"
#include "characters/weapons/bazooka.h"
#include "characters/weapons/grenade.h"
#include "characters/weapons/grenade_pre_location.h"
#include "characters/weapons/wifi.h"
#include "content/fighters/roster_table.h"
#include "content/fighters/visuals.h"
#include "platform/format.h"
#include "platform/physics/collider.h"
#include "platform/render/trail_renderer.h"
#include "platform/render/world_sprite.h"

namespace thicket {
namespace {

constexpr float kShotRadius = 0.2f;
constexpr float kAxeRadius = 0.25f;
const Vector3 kWaveSize{1, 0.3f, 0.25f};
constexpr float kAxeSpin = 35;
constexpr float kHeadDistance = 0.5f;
constexpr Color kDanger = Color::Hex(0xF0485F);

void AddTrigger(DirectBullet& shot, Vector3 center) {
    SceneObject& object = shot.Object();
    if (dynamic_cast<Wifi*>(&shot) != nullptr) {
        shot._width = kWaveSize.x;
        shot._collider = &object.Add<BoxCollider>(kWaveSize, center);
    } else {
        const float radius = dynamic_cast<Axe*>(&shot) != nullptr ? kAxeRadius : kShotRadius;
        shot._width = 2 * radius;
        shot._collider = &object.Add<SphereCollider>(radius, center);
    }
    shot._collider->MakeTrigger(
        LayerMask::Of(Layer::HitTrigger, Layer::Obstacle_High, Layer::Obstacle_Middle));
    shot._collider->SetEnabled(false);  // Until it has been put at the muzzle.
}

// The pivot is laid on its back, so that the axe whirls level, as it is best seen from above.
void AddSpin(Axe& axe) {
    axe.rotateSpeed = kAxeSpin;
    axe.pivotObject = &axe.Object().AddChild("Pivot");
    axe.pivotObject->SetLocalRotation(Euler(90, 0, 0));
    axe.model->SetParent(*axe.pivotObject);
}

void AddTrail(TrailingBullet& shot, const FighterKit& kit) {
    shot._trailParticle = ParticleTemplate("trail", kit.code, kit.shotColor);
    shot._particlePoint = shot.model;
}

void AddBlast(Bazooka& shell, const FighterKit& kit) {
    shell._hitEffect = ParticleTemplate("blast", kit.code, kit.shotColor);
    shell.mesh = &shell.Object().AddChild("Blast radius");
    AddGroundSprite(*shell.mesh, "world_range_circle", GroundOrder::Marker, kit.shotColor.WithAlpha(0.25f));
}

DirectBullet& BuildShot(SceneObject& object, const FighterKit& kit, Vector3 center) {
    object.SetLayer(Layer::DamageObject);
    DirectBullet& shot = kit.shot(object);
    shot.model = &AddStillModel(object, "shots/" + kit.AssetName());
    shot.model->SetLocalPosition(center);
    shot.headObject = &object.AddChild("Head", center + kForward * kHeadDistance);
    shot._hitEffect = ParticleTemplate("hit", kit.code, kit.shotColor);
    AddTrigger(shot, center);
    if (auto* axe = dynamic_cast<Axe*>(&shot)) AddSpin(*axe);
    if (auto* trailing = dynamic_cast<TrailingBullet*>(&shot)) AddTrail(*trailing, kit);
    if (auto* shell = dynamic_cast<Bazooka*>(&shot)) AddBlast(*shell, kit);
    return shot;
}

DefaultBullet& BuildGrenade(SceneObject& object, const FighterKit& kit) {
    auto& grenade = object.Add<Grenade>();
    grenade.model = &AddStillModel(object, "throws/" + kit.AssetName());
    auto& trail = object.AddChild("Trail").Add<TrailRenderer>();
    trail.color = kit.areaColor.WithAlpha(0.6f);
    return grenade;
}

GrenadePreLocation& BuildLandingMarker(SceneObject& object) {
    auto& marker = object.Add<GrenadePreLocation>();
    SceneObject& full = AddGroundSprite(object, "world_range_circle", GroundOrder::Marker, kDanger).Object();
    SceneObject& filling =
        AddGroundSprite(object, "world_range_disc", GroundOrder::Marker, kDanger.WithAlpha(0.3f)).Object();
    filling.SetParent(full);
    marker._totalRangeRendererObject = &full;
    marker._currentTimeRendererObject = &filling;
    return marker;
}

}  // namespace

Template<DefaultBullet> ShotTemplate(const FighterKit& kit) {
    return {Format("FW{}", kit.code),
            [&kit](SceneObject& object) -> DefaultBullet& { return BuildShot(object, kit, kZero); }};
}

// The ring starts on the ground, so its stings are carried at the height of other shots.
Template<DefaultBullet> RingStingTemplate(const FighterKit& horbee) {
    return {HorbeeEffectObject::kRingBulletName, [&horbee](SceneObject& object) -> DefaultBullet& {
                return BuildShot(object, horbee, kUp * kShotHeight);
            }};
}

Template<DefaultBullet> GrenadeTemplate(const FighterKit& kit) {
    return {Format("SW{}", kit.code),
            [&kit](SceneObject& object) -> DefaultBullet& { return BuildGrenade(object, kit); }};
}

Template<GrenadePreLocation> LandingMarkerTemplate() {
    return {"GPL", BuildLandingMarker};
}

}  // namespace thicket
