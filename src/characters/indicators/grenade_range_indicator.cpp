/*
 * Places the two ends of a throw and draws the curve between them. Search sets both ends,
 * ForcedChangeEndPoint can then move the landing point, and TriPoint builds the curve from
 * wherever they stand at that moment.
 */
#include "characters/indicators/grenade_range_indicator.h"

#include "characters/obstacle_ray.h"
#include "platform/render/line_renderer.h"
#include "platform/scene/scene_object.h"

namespace thicket {
namespace {

// A share of the distance to the wall: one hit at 10 puts the landing point at 9.
constexpr float kShortOfWall = 0.9f;

}  // namespace

void GrenadeRangeIndicator::Setting(float arcHeight, float endPointRange) {
    height = arcHeight;
    _endPointCircle->SetLocalScale({endPointRange, endPointRange, 1});
}

void GrenadeRangeIndicator::Search(Vector3 origin, Vector3 direction, float maxRange) {
    const auto wall = ObstacleDistance(origin, direction, maxRange, Global::LAYER_WP2_BLOCK);
    startPoint->SetPosition(origin);
    endPoint->SetPosition(Flattened(origin + direction * (wall ? *wall * kShortOfWall : maxRange)));
    DrawFlyLine();
}

void GrenadeRangeIndicator::ForcedChangeEndPoint(Vector3 point) {
    endPoint->SetPosition(point);
}

FlightCurve GrenadeRangeIndicator::TriPoint() const {
    const Vector3 start = startPoint->Position();
    const Vector3 end = endPoint->Position();
    // The start's height counts on top of the midpoint: from 1 down to 0 with a height of 3, the
    // control point lies at 0.5 + 1 + 3 = 4.5.
    const Vector3 middlePoint = (start + end) / 2.0f + kUp * (start.y + height);
    return {start, middlePoint, end};
}

void GrenadeRangeIndicator::DrawFlyLine() {
    const FlightCurve curve = TriPoint();
    _lineRenderer->points.clear();
    // Runs up to and including vertexCount, so 12 gives 13 points and the line reaches both ends.
    for (int i = 0; i <= vertexCount; ++i) {
        _lineRenderer->points.push_back(curve.At(static_cast<float>(i) / static_cast<float>(vertexCount)));
    }
}

}  // namespace thicket
