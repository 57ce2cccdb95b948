/*
 * Cuts pieces of ground in two where a value crosses a level, by walking round the corners and
 * blending a new one at each crossing. Squares that a single cut can't divide are found by
 * IsSaddle, to be split beforehand.
 */
#include "content/maps/ground_piece.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace thicket {
namespace {

GroundSample Between(const GroundSample& from, const GroundSample& to, float share) {
    return {Lerp(from.point, to.point, share), Lerp(from.water, to.water, share),
            Lerp(from.depth, to.depth, share), Lerp(from.path, to.path, share),
            Lerp(from.patch, to.patch, share), Lerp(from.light, to.light, share)};
}

}  // namespace

GroundPiece CutBelow(GroundPiece& piece, GroundValue value, float level) {
    const auto isBelow = [&](const GroundSample& corner) { return corner.*value < level; };
    // An empty piece ends here too. A corner right at the level counts as above.
    if (std::ranges::none_of(piece, isBelow)) return {};
    if (std::ranges::all_of(piece, isBelow)) return std::exchange(piece, {});

    GroundPiece below;
    GroundPiece above;
    for (std::size_t index = 0; index < piece.size(); ++index) {
        const GroundSample& corner = piece[index];
        const GroundSample& next = piece[(index + 1) % piece.size()];
        (isBelow(corner) ? below : above).push_back(corner);
        if (isBelow(corner) == isBelow(next)) continue;

        // Always from the lower end, so that the neighbouring piece finds the very same point.
        const auto& [low, high] = isBelow(corner) ? std::tie(corner, next) : std::tie(next, corner);
        // From 0.2 to 0.6, the level 0.5 lies at a share of 0.75. The new corner goes into both
        // parts, so they meet without a gap.
        below.push_back(Between(low, high, InverseLerp(low.*value, high.*value, level)));
        above.push_back(below.back());
    }
    piece = std::move(above);
    return below;
}

bool IsSaddle(const GroundPiece& square, GroundValue value) {
    const auto [evenLow, evenHigh] = std::minmax(square[0].*value, square[2].*value);
    const auto [oddLow, oddHigh] = std::minmax(square[1].*value, square[3].*value);
    // Corners of 1, 0, 1, 0 make a saddle; a tie, as in 1, 0, 1, 1, does not.
    return evenLow > oddHigh || oddLow > evenHigh;
}

}  // namespace thicket
