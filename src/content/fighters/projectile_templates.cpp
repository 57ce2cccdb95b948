#include "content/fighters/projectile_templates.h"

#include "characters/game_time.h"
#include "characters/panel/billboard_object.h"
#include "characters/roster/horbee.h"
#include "characters/weapons/axe.h"
#include "characters/weapons/bazooka.h"
#include "characters/weapons/grenade.h"
#include "characters/weapons/grenade_pre_location.h"
#include "characters/weapons/wifi.h"
#include "content/fighters/roster_table.h"
#include "content/fighters/visuals.h"
#include "core/global.h"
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
constexpr float kPictureSize = 1.35f;
constexpr float kShadowSize = 0.36f;
constexpr float kHaloSize = 1;  // For each unit of a shell's splash.
constexpr float kGrenadeSize = 1.2f;
constexpr float kCartwheelSpeed = 300;
constexpr float kShotStreakSeconds = 0.13f;
constexpr float kGrenadeStreakSeconds = 0.35f;
constexpr float kGrenadeStreakWidth = 0.4f;
constexpr float kSignSize = 1.1f;
constexpr int kPictureOrder = 1;  // Over the trails.

// A picture lying level, with its top ahead: its ink edge shows on every ground, for two triangles.
SceneObject& AddPicture(SceneObject& shot, const FighterKit& kit, Vector3 center) {
    SceneObject& model = shot.AddChild("Model", center);
    model.SetLayer(0);
    SceneObject& level = model.AddChild("Picture");
    level.SetLocalRotation(Euler(90, 0, 0));
    auto& picture = level.Add<WorldSprite>(Sprite::Load("shot_" + kit.AssetName()), Vector2(kPictureSize));
    picture.sortingOrder = kPictureOrder;
    return model;
}

void AddStreak(SceneObject& parent, Vector3 position, Color color, float width, float seconds) {
    auto& streak = parent.AddChild("Streak", position).Add<TrailRenderer>();
    streak.Object().SetLayer(0);
    streak.color = color;
    streak.width = width;
    streak.seconds = seconds;
}

// The shadow shows where the shot is on the ground, which is what a player dodges by.
void AddFlightMarks(DirectBullet& shot, const FighterKit& kit, Vector3 center) {
    AddStreak(shot.Object(), center, kit.shotColor, shot._width, kShotStreakSeconds);
    WorldSprite& shadow = AddGroundSprite(shot.Object(), "world_shadow", GroundOrder::Shadow);
    shadow.size = Vector2(kShadowSize);
    shadow.Object().SetLocalPosition(shadow.Object().LocalPosition() + center - kUp * kShotHeight);
}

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
    shell._hitEffect = ParticleTemplate("blast");
    shell.mesh = &shell.Object().AddChild("Halo");
    AddGroundSprite(*shell.mesh, "particle_glow", GroundOrder::Aim, kit.shotColor).size = Vector2(kHaloSize);
}

DirectBullet& BuildShot(SceneObject& object, const FighterKit& kit, Vector3 center) {
    object.SetLayer(Layer::DamageObject);
    DirectBullet& shot = kit.shot(object);
    shot.model = &AddPicture(object, kit, center);
    shot.headObject = &object.AddChild("Head", center + kForward * kHeadDistance);
    shot._hitEffect = ParticleTemplate("hit", kit.code, FlashColor(kit.shotColor));
    AddTrigger(shot, center);
    if (dynamic_cast<Wifi*>(&shot) == nullptr) AddFlightMarks(shot, kit, center);
    if (auto* axe = dynamic_cast<Axe*>(&shot)) AddSpin(*axe);
    if (auto* trailing = dynamic_cast<TrailingBullet*>(&shot)) AddTrail(*trailing, kit);
    if (auto* shell = dynamic_cast<Bazooka*>(&shot)) AddBlast(*shell, kit);
    return shot;
}

// Turns its object in the plane of the picture on it.
class Cartwheel final : public Component {
    void OnFrame() override {
        Object().SetLocalRotation(Object().LocalRotation() * Euler(0, 0, kCartwheelSpeed * GameDelta()));
    }
};

// The very icon of the throw's button, kept toward the camera so that a player can tell what is coming.
SceneObject& AddThrownIcon(SceneObject& grenade, const FighterKit& kit) {
    SceneObject& model = grenade.AddChild("Model");
    model.SetLayer(0);
    model.Add<BillboardObject>();
    SceneObject& wheel = model.AddChild("Icon");
    wheel.Add<Cartwheel>();
    const Sprite* icon = Sprite::Load(Format(Global::FORMAT_NAME_SW_SPRITE, kit.AssetName()));
    wheel.Add<WorldSprite>(icon, Vector2(kGrenadeSize)).sortingOrder = kPictureOrder;
    return model;
}

DefaultBullet& BuildGrenade(SceneObject& object, const FighterKit& kit) {
    auto& grenade = object.Add<Grenade>();
    grenade.model = &AddThrownIcon(object, kit);
    AddStreak(object, kZero, kit.areaColor, kGrenadeStreakWidth, kGrenadeStreakSeconds);
    return grenade;
}

GrenadePreLocation& BuildLandingMarker(SceneObject& object) {
    auto& marker = object.Add<GrenadePreLocation>();
    AddGroundSprite(object, "world_danger_sign", GroundOrder::Marker).size = Vector2(kSignSize);
    WorldSprite& rim = AddGroundSprite(object, "world_danger_circle", GroundOrder::Marker);
    rim.isHiddenByMeshes = false;  // It must also warn a player who stands in a bush.
    SceneObject& full = rim.Object();
    SceneObject& filling = AddGroundSprite(object, "world_danger_fill", GroundOrder::MarkerFill).Object();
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
