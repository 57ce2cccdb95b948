/*
 * Gives each point the same width and colour, then lets PaintBand shape the band.
 */
#include "platform/render/line_renderer.h"

#include "platform/render/quads.h"

namespace thicket {

void LineRenderer::Paint(Painter& painter) const {
    std::vector<BandPoint> band;
    band.reserve(points.size());
    for (const Vector3& point : points) band.push_back({point, width, color});
    PaintBand(painter, band);
}

}  // namespace thicket
