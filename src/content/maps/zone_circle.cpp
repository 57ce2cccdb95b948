// The look of the closing zone: a glowing ring on the ground, and a tint over everything outside it.
#include <algorithm>
#include <cmath>

#include "content/maps/terrain.h"
#include "core/enums.h"
#include "platform/render/camera.h"
#include "platform/render/drawable.h"
#include "platform/scene/scene_object.h"

namespace thicket {
namespace {

constexpr float kStartRadius = 100;
constexpr float kRingHeight = 0.06f;
constexpr int kSegments = 96;
constexpr float kEndless = 1000;

constexpr Color kTint = Color::Hex(0x7810FF, 0.42f);
constexpr Color kGlow = Color::Hex(0xC060FF);
constexpr Color kRim = Color::Hex(0xFBEBFF);

// A band round the circle, with its distances from the rim: inward is negative.
struct Band {
    float from = 0;
    float to = 0;
    Color fromColor;
    Color toColor;
};

Rect Around(const std::array<Vector2, 4>& points) {
    const auto [left, right] = std::minmax({points[0].x, points[1].x, points[2].x, points[3].x});
    const auto [near, far] = std::minmax({points[0].y, points[1].y, points[2].y, points[3].y});
    return {{left, near}, {right, far}};
}

// Where the corners of the view meet the ground; both of our cameras look down on it.
std::array<Vector2, 4> SeenGround(const Camera& camera) {
    const Rect view = camera.ScreenRect();
    std::array<Vector2, 4> corners{view.min, {view.min.x, view.max.y}, view.max, {view.max.x, view.min.y}};
    for (Vector2& corner : corners) {
        const Vector3 start = camera.ScreenToWorld({corner, 1});
        const Vector3 way = camera.ScreenToWorld({corner, 2}) - start;
        corner = GroundPoint(start - way * (start.y / way.y));
    }
    return corners;
}

Vector2 SegmentStart(int segment) {
    const float angle = Radians(360.0f * static_cast<float>(segment % kSegments) / kSegments);
    return {std::cos(angle), std::sin(angle)};
}

// Draws only the segments in view, and of an endless band only as much as the view needs.
class ZoneBands final : public Drawable {
public:
    ZoneBands(const SceneObject& circle, int mapWidth, std::vector<Band> bands)
        : _circle(circle), _startedScale(static_cast<float>(mapWidth)), _bands(std::move(bands)) {}

    void Paint(Painter& painter) const override {
        if (_circle.Parent()->LocalScale().x < _startedScale) return;
        const std::array<Vector2, 4> seen = SeenGround(painter.View());
        float reach = 0;
        for (const Vector2& corner : seen) {
            reach = std::max(reach, Distance(corner, GroundPoint(Position())) + 1);
        }

        const float radius = _circle.LocalScale().x;
        for (Band band : _bands) {
            band.from += radius;
            band.to = std::min(band.to + radius, reach);
            if (band.from < band.to) PaintRing(painter, band, Around(seen));
        }
    }

private:
    void PaintRing(Painter& painter, const Band& ring, Rect seen) const {
        const Vector2 center = GroundPoint(Position());
        for (int segment = 0; segment < kSegments; ++segment) {
            const Vector2 start = SegmentStart(segment);
            const Vector2 end = SegmentStart(segment + 1);
            const std::array<Vector2, 4> corners{center + start * ring.from, center + end * ring.from,
                                                 center + end * ring.to, center + start * ring.to};
            if (!Around(corners).Overlaps(seen)) continue;
            const auto corner = [&](std::size_t index, Color color) {
                return QuadCorner{AtHeight(corners[index], kRingHeight), {}, color};
            };
            painter.Draw(nullptr, {corner(0, ring.fromColor), corner(1, ring.fromColor),
                                   corner(2, ring.toColor), corner(3, ring.toColor)});
        }
    }

    const SceneObject& _circle;
    float _startedScale;
    std::vector<Band> _bands;
};

}  // namespace

SceneObject& AddZoneCircle(SceneObject& zone, int mapWidth) {
    SceneObject& circle = zone.AddChild("Circle");
    circle.SetLocalScale(Vector3(kStartRadius));
    const auto addBands = [&](SceneObject& object, std::vector<Band> bands) -> Drawable& {
        return object.Add<ZoneBands>(circle, mapWidth, std::move(bands));
    };

    // The tint lies over trees and fighters too, while the ring stays on the ground behind them.
    Drawable& tint = addBands(circle, {{0, kEndless, kTint, kTint}});
    tint.isHiddenByMeshes = false;
    tint.sortingOrder = -2;
    addBands(circle, {{-0.5f, -0.07f, kGlow.WithAlpha(0), kGlow.WithAlpha(0.7f)},
                      {-0.07f, 0.07f, kRim, kRim},
                      {0.07f, 0.9f, kGlow, kGlow.WithAlpha(0)}})
        .sortingOrder = -1;

    SceneObject& onMinimap = circle.AddChild("OnMinimap");
    onMinimap.SetLayer(Layer::Minimap);
    addBands(onMinimap,
             {{0, kEndless, kTint.WithAlpha(0.5f), kTint.WithAlpha(0.5f)}, {-0.3f, 0.3f, kRim, kRim}})
        .sortingOrder = -1;
    return circle;
}

}  // namespace thicket
