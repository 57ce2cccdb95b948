/*
 * Tells what lies at a cell and where cells are in the world, from the symbols of a grid that is
 * as deep as it is wide.
 */
#include "content/maps/map_plan.h"

#include <algorithm>

#include "content/maps/match_view.h"

namespace thicket {

CellBlock MapPlan::Landscape() const {
    return {{-MatchView::kSeenSideways, -MatchView::kSeenSouth},
            Width() + 2 * MatchView::kSeenSideways,
            Width() + MatchView::kSeenSouth + MatchView::kSeenNorth};
}

CellKind MapPlan::KindAt(Cell cell) const {
    // A cell outside takes the symbol of the closest edge cell: with a pool at (0, 5), (-3, 5) is
    // water too.
    const Cell nearest{std::clamp(cell.x, 0, Width() - 1), std::clamp(cell.z, 0, Width() - 1)};
    const CellKind kind = symbols.at(grid[nearest]).kind;
    return Arena().Contains(cell) || kind == CellKind::Pool ? kind : CellKind::Ground;
}

bool MapPlan::IsWater(Cell cell) const {
    const CellKind kind = KindAt(cell);
    return kind == CellKind::Pool || kind == CellKind::Bridge;
}

std::vector<CellBlock> MapPlan::BlocksOf(CellKind kind, int longestSide) const {
    return MergeCells(
        Arena(), [&](Cell cell) { return KindAt(cell) == kind; }, longestSide);
}

Rect MapPlan::Bounds(CellBlock block) const {
    // The arena's middle is the world's origin: at a width of 40, cell (0, 0) has its corner at
    // (-20, -20).
    const Vector2 corner = Vector2(block.first.x, block.first.z) - static_cast<float>(Width()) / 2;
    return {corner, corner + Vector2(block.columns, block.rows)};
}

}  // namespace thicket
