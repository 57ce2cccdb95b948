/*
 * Makes the corners of coloured quads for a Painter. CenteredQuad builds one from a centre and two
 * half-axes, and PlacedQuad derives these from a matrix and a rectangle. PaintBand draws a strip
 * through a row of points, turning its width across the line of sight at each point.
 */
#include "platform/render/quads.h"

#include <algorithm>

#include "platform/render/camera.h"
#include "platform/scene/scene_object.h"

namespace thicket {
namespace {

// From a point to the band's edge. Neighbouring quads share it, so that a bend leaves no gap.
Vector3 HalfWidthAt(std::span<const BandPoint> points, std::size_t index, const Camera& camera) {
    const Vector3 here = points[index].position;
    const Vector3 before = points[index == 0 ? 0 : index - 1].position;
    const Vector3 after = points[std::min(index + 1, points.size() - 1)].position;
    // At either end `before` or `after` is the point itself, so the one real segment sets the
    // direction.
    const Vector3 along = Normalized(here - before) + Normalized(after - here);
    // An orthographic camera sees all points along one direction; otherwise the sight runs from
    // the camera to the point.
    const Vector3 sight = camera.isOrthographic ? camera.Object().Forward() : here - camera.Position();
    return Normalized(Cross(along, sight)) * (points[index].width / 2);
}

}  // namespace

// `right` and `up` reach from the centre to the edges, so callers pass half sizes.
Quad CenteredQuad(Vector3 center, Vector3 right, Vector3 up, Color color) {
    return {{{center - right - up, {0, 1}, color},
             {center - right + up, {0, 0}, color},
             {center + right + up, {1, 0}, color},
             {center + right - up, {1, 1}, color}}};
}

Quad PlacedQuad(const Matrix4& placement, const Rect& rect, Color color) {
    return CenteredQuad(Vector3(placement * glm::vec4(rect.Center(), 0, 1)),
                        Vector3(placement[0]) * (rect.Width() / 2),
                        Vector3(placement[1]) * (rect.Height() / 2), color);
}

void PaintBand(Painter& painter, std::span<const BandPoint> points) {
    if (points.size() < 2) return;
    Vector3 fromSide = HalfWidthAt(points, 0, painter.View());
    for (std::size_t index = 1; index < points.size(); ++index) {
        const BandPoint& from = points[index - 1];
        const BandPoint& to = points[index];
        const Vector3 toSide = HalfWidthAt(points, index, painter.View());
        painter.Draw(nullptr, {{{from.position - fromSide, {}, from.color},
                                {from.position + fromSide, {}, from.color},
                                {to.position + toSide, {}, to.color},
                                {to.position - toSide, {}, to.color}}});
        fromSide = toSide;
    }
}

}  // namespace thicket
