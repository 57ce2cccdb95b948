#include "content/fighters/aim_indicators.h"

#include "characters/character.h"
#include "characters/indicators/fw_range_indicator.h"
#include "characters/indicators/grenade_range_indicator.h"
#include "content/fighters/visuals.h"
#include "platform/render/line_renderer.h"
#include "platform/render/world_sprite.h"

namespace thicket {
namespace {

constexpr int kMostLines = 13;  // The widest fan, with the extra shots of a full set of gear.
constexpr float kLineWidth = 0.36f;
constexpr float kWedgeWidth = 0.29f;  // For each unit of its length.
constexpr float kArcHeight = 4;
constexpr Color kAimColor = Color::Hex(0x4DB8FF);  // Shows on grass, snow and sand alike.

SceneObject& AddLine(SceneObject& parent, AimShape shape) {
    const bool isWedge = shape == AimShape::Wedge;
    WorldSprite& line =
        AddGroundSprite(parent, isWedge ? "world_aim_wedge" : "world_aim_line", GroundOrder::Aim);
    line.size = {1, isWedge ? kWedgeWidth : kLineWidth};
    line.color = kAimColor;
    line.pivot = {0, 0.5f};
    line.isHiddenByMeshes = false;  // It must show in a bush and over a low wall.
    line.SetActive(false);
    return line.Object();
}

FWRangeIndicator& AddAimLines(Character& fighter, AimShape shape) {
    const Vector3 muzzle = fighter._mainAttackPoints.front()->LocalPosition();
    SceneObject& object = fighter.rotateAxis->AddChild("Aim lines", kForward * muzzle.z);
    auto& indicator = object.Add<FWRangeIndicator>();
    indicator._controller = &fighter;
    indicator.allScaled = shape == AimShape::Wedge;
    for (int i = 0; i < kMostLines; ++i) indicator._rangeObjects.push_back(&AddLine(object, shape));
    object.SetActive(false);
    return indicator;
}

// The landing point does not hang on the turning axis, for it must stay put while the fighter turns to it.
GrenadeRangeIndicator& AddThrowArc(Character& fighter) {
    SceneObject& object = fighter.Object().AddChild("Throw arc");
    auto& indicator = object.Add<GrenadeRangeIndicator>();
    indicator.height = kArcHeight;
    indicator.startPoint = &fighter._subAttackPoint->AddChild("Arc start");
    indicator.endPoint = &object.AddChild("Arc end");

    WorldSprite& circle =
        AddGroundSprite(*indicator.endPoint, "world_throw_target", GroundOrder::Aim, kAimColor);
    circle.isHiddenByMeshes = false;
    indicator._endPointCircle = &circle.Object();
    indicator._lineRenderer = &object.Add<LineRenderer>();
    indicator._lineRenderer->width = 0.12f;
    indicator._lineRenderer->color = kAimColor;
    object.SetActive(false);
    return indicator;
}

}  // namespace

void AddAimIndicators(Character& fighter, AimShape shape) {
    fighter._fwRgIndicator = &AddAimLines(fighter, shape);
    fighter._grndRgIndicator = &AddThrowArc(fighter);
}

}  // namespace thicket
