/*
 * Lists the cells of a block and covers a set of wanted cells with rectangles, greedily, in the
 * order in which Cells lists them.
 */
#include "content/maps/cell_grid.h"

#include <algorithm>

namespace thicket {

bool CellBlock::Contains(Cell cell) const {
    return cell.x >= first.x && cell.x < first.x + columns && cell.z >= first.z && cell.z < first.z + rows;
}

std::vector<Cell> CellBlock::Cells() const {
    std::vector<Cell> cells;
    cells.reserve(static_cast<std::size_t>(columns) * rows);
    for (int z = 0; z < rows; ++z) {
        for (int x = 0; x < columns; ++x) cells.push_back(first + Cell{x, z});
    }
    return cells;
}

// A block starts at the first open cell, grows east as far as it can and then north by whole rows.
// The cells (0, 0), (1, 0) and (0, 1) give a block of two columns, then a single cell.
std::vector<CellBlock> MergeCells(CellBlock area, const std::function<bool(Cell)>& isWanted,
                                  int longestSide) {
    CellGrid<bool> isCovered(area);
    // Contains comes first: the cell past the east end of a row has the index of the next row's
    // first cell.
    const auto isOpen = [&](Cell cell) { return area.Contains(cell) && !isCovered[cell] && isWanted(cell); };
    const auto isNextRowOpen = [&](const CellBlock& block) {
        return std::ranges::all_of(CellBlock{block.first + Cell{0, block.rows}, block.columns}.Cells(),
                                   isOpen);
    };

    std::vector<CellBlock> blocks;
    for (const Cell first : area.Cells()) {
        if (!isOpen(first)) continue;
        CellBlock block{first};
        while (block.columns < longestSide && isOpen(first + Cell{block.columns, 0})) ++block.columns;
        while (block.rows < longestSide && isNextRowOpen(block)) ++block.rows;
        for (const Cell cell : block.Cells()) isCovered[cell] = true;
        blocks.push_back(block);
    }
    return blocks;
}

}  // namespace thicket
