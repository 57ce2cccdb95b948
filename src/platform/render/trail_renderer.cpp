/*
 * Drops marks as its object moves and paints them as one band that narrows and fades with their
 * age.
 */
#include "platform/render/trail_renderer.h"

#include "platform/render/quads.h"
#include "platform/services/time.h"

namespace thicket {
namespace {

constexpr float kShortestStep = 0.02f;

}  // namespace

void TrailRenderer::Paint(Painter& painter) const {
    std::vector<BandPoint> band;
    band.reserve(_marks.size());
    for (const Mark& mark : _marks) {
        // Runs from 1 for a new mark to 0 at `seconds`: with 0.3, a mark 0.075 old keeps 0.75 of
        // its width and alpha.
        const float freshness = InverseLerp(seconds, 0, static_cast<float>(Time::Now() - mark.time));
        band.push_back({mark.position, width * freshness, color.WithAlpha(color.a * freshness)});
    }
    PaintBand(painter, band);
}

void TrailRenderer::OnDisable() {
    Drawable::OnDisable();
    _marks.clear();
}

void TrailRenderer::OnAnimate() {
    // One faded mark stays, as the tip of the tail.
    while (_marks.size() > 1 && Time::Now() - _marks[1].time >= seconds) _marks.erase(_marks.begin());
    // An object that stays put adds nothing, so its marks run out down to the last one.
    if (_marks.empty() || Distance(_marks.back().position, Position()) >= kShortestStep) {
        _marks.push_back({Position(), Time::Now()});
    }
}

}  // namespace thicket
