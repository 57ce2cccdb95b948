/*
 * Redraws the aim lines at the end of each frame while switched on. Setting stores the weapon's
 * figures, OnLateFrame picks the fan or the single line by shoot type, and LineLength cuts each
 * line short at the first obstacle by a ray.
 */
#include "characters/indicators/fw_range_indicator.h"

#include <algorithm>

#include "characters/character.h"
#include "characters/obstacle_ray.h"
#include "characters/weapons/spread.h"

namespace thicket {
namespace {

void ShowLine(SceneObject& line, Quaternion rotation, float length, bool isAllScaled) {
    const Vector3 scale = line.LocalScale();
    line.SetLocalRotation(rotation);
    // The line is one unit long, so its x scale is its length in units.
    line.SetLocalScale(isAllScaled ? Vector3(length) : Vector3(length, scale.y, scale.z));
    line.SetActive(true);
}

}  // namespace

void FWRangeIndicator::Setting(const FWIArgs& args, LayerSet targetLayer) {
    _args = args;
    _targetLayers = targetLayer;
}

// Switching on shows no line yet; the next late frame does that with fresh lengths. Switching off
// hides the lines one by one as well as the indicator.
void FWRangeIndicator::OnOffIndicator(bool isOn) {
    if (!isOn) {
        for (SceneObject* line : _rangeObjects) line->SetActive(false);
    }
    SetActive(isOn);
}

std::vector<DirArgs> FWRangeIndicator::GetIntervalDir(ShootType shootType, int count, float interval) const {
    std::vector<DirArgs> fan;
    // Any type but RADIAL gets an empty list, so callers need no separate check before looping.
    if (shootType != ShootType::RADIAL) return fan;
    for (const float angle : FanAngles(count, interval)) {
        fan.push_back({angle, AngleAxis(angle, kUp) * _controller->Facing()});
    }
    return fan;
}

// Late, so that the lines show the facing that the fighter ends the frame with.
void FWRangeIndicator::OnLateFrame() {
    if (_args.shootType == ShootType::RADIAL) {
        DrawFan();
    } else {
        DrawSingleLine();
    }
}

void FWRangeIndicator::DrawSingleLine() {
    const float length = LineLength(_controller->Facing());
    ShowLine(*_rangeObjects.front(), Euler(90, -90, 0), length, allScaled);
}

void FWRangeIndicator::DrawFan() {
    const std::vector<DirArgs> fan = GetIntervalDir(_args.shootType, _args.count, _args.interval);
    // The shorter list sets the limit: directions beyond the prepared lines go undrawn, and spare
    // lines are left as they are.
    for (std::size_t i = 0; i < std::min(fan.size(), _rangeObjects.size()); ++i) {
        ShowLine(*_rangeObjects[i], Euler(-90, -90, fan[i].angle), LineLength(fan[i].dir), false);
    }
}

// The ray runs at obstacle height, but the line starts at the muzzle, so the length is measured
// from there to the ray's end. With the muzzle 0.3 above the ray and a reach of 0.4, the line is
// 0.5 long.
float FWRangeIndicator::LineLength(Vector3 direction) const {
    const Vector3 muzzle = _controller->_mainAttackPoints.front()->Position();
    const Vector3 origin = AtRayHeight(muzzle);
    const float reach =
        ObstacleDistance(origin, direction, _args.maxRange, _targetLayers).value_or(_args.maxRange);
    return Distance(muzzle, origin + direction * reach);
}

}  // namespace thicket
