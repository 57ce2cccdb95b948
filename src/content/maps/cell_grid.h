// Cells of one unit, and a value for each cell of a rectangle of them. (0, 0) is the arena's south-west cell.
#pragma once

#include <functional>
#include <limits>
#include <vector>

namespace thicket {

struct Cell {
    int x = 0;
    int z = 0;

    Cell operator+(Cell step) const { return {x + step.x, z + step.z}; }
};

struct CellBlock {
    Cell first;  // The south-west one.
    int columns = 1;
    int rows = 1;

    bool Contains(Cell cell) const;
    std::vector<Cell> Cells() const;  // Row by row, from the south.
};

template <class T>
class CellGrid {
public:
    CellGrid() = default;
    explicit CellGrid(CellBlock area, T value = {})
        : _area(area), _values(static_cast<std::size_t>(area.columns) * area.rows, value) {}

    const CellBlock& Area() const { return _area; }
    decltype(auto) operator[](Cell cell) { return _values.at(IndexOf(cell)); }
    decltype(auto) operator[](Cell cell) const { return _values.at(IndexOf(cell)); }

private:
    std::size_t IndexOf(Cell cell) const {
        return (cell.z - _area.first.z) * _area.columns + cell.x - _area.first.x;
    }

    CellBlock _area;
    std::vector<T> _values;
};

// Covers the wanted cells of the area with few blocks, none of whose sides is longer than `longestSide`.
std::vector<CellBlock> MergeCells(CellBlock area, const std::function<bool(Cell)>& isWanted,
                                  int longestSide = std::numeric_limits<int>::max());

}  // namespace thicket
