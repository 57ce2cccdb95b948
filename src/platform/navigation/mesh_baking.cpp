/*
 * Bakes a flat rectangle with blocked footprints into a single Detour tile. BakeMesh runs the
 * steps in an order that matters: MarkGround lays a grid of floor cells and blanks the footprints,
 * erosion then takes the clearance off around them, CutIntoPolygons turns the cells left over into
 * polygons, FlagIslands writes each polygon's island into its flags, and PackForQueries copies
 * polygons and flags into Detour's own format. A step that fails throws through Require, and the
 * Owned handles free what was built so far.
 */
#include "platform/navigation/mesh_baking.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>
#include <stdexcept>

namespace thicket {
namespace {

constexpr float kCell = 0.25f;
constexpr int kHeadroomCells = 4;
// Detour refuses a mesh with more than 6 corners to a polygon.
constexpr int kCornersPerPolygon = 6;

void Require(bool hasWorked) {
    if (!hasWorked) throw std::runtime_error("The navigation mesh could not be baked");
}

Owned<rcCompactHeightfield> MarkGround(rcContext& context, Rect area, const std::vector<Rect>& footprints) {
    // The grid starts one cell below the ground, so that the top of the one-cell span in each
    // column lies at height 0.
    const Vector3 min = AtHeight(area.min, -kCell);
    const Vector3 max = AtHeight(area.max, kCell * kHeadroomCells);
    const int columns = RoundToInt(area.Width() / kCell);
    const int rows = RoundToInt(area.Height() / kCell);
    const Owned<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
    Require(rcCreateHeightfield(&context, *field, columns, rows, glm::value_ptr(min), glm::value_ptr(max),
                                kCell, kCell));
    for (int cell = 0; cell < columns * rows; ++cell) {
        // Cells are counted row by row: with 40 columns, cell 83 is column 3 of row 2.
        rcAddSpan(&context, *field, cell % columns, cell / columns, 0, 1, RC_WALKABLE_AREA, 1);
    }

    Owned<rcCompactHeightfield> ground(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    Require(rcBuildCompactHeightfield(&context, kHeadroomCells, 1, *field, *ground));
    for (const Rect& footprint : footprints) {
        // An edge that lies exactly on the grid must not claim the cell beyond it.
        constexpr float kInset = 0.01f;
        // The library marks both end cells of the range. For a footprint from 1 to 2 in an area
        // that starts at 0, 1.01 falls in cell 4 and 1.99 in cell 7, while a plain 2 would claim
        // cell 8 as well.
        const Vector3 from = AtHeight(footprint.min + kInset, min.y);
        const Vector3 to = AtHeight(footprint.max - kInset, max.y);
        rcMarkBoxArea(&context, glm::value_ptr(from), glm::value_ptr(to), RC_NULL_AREA, *ground);
    }
    return ground;
}

Owned<rcPolyMesh> CutIntoPolygons(rcContext& context, rcCompactHeightfield& ground) {
    constexpr int kSmallestRegion = 4;
    constexpr int kMergedRegion = 400;
    constexpr float kOutlineErrorCells = 0.8f;
    constexpr int kLongestEdgeCells = 24;
    // The regions are grown from this distance field, so it has to be built first.
    Require(rcBuildDistanceField(&context, ground));
    // Sizes are in cells of 0.0625 square units: lone regions under 4 cells are dropped, and those
    // under 400, or 25 square units, are merged into a neighbour where possible.
    Require(rcBuildRegions(&context, ground, 0, kSmallestRegion, kMergedRegion));
    const Owned<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
    Require(rcBuildContours(&context, ground, kOutlineErrorCells, kLongestEdgeCells, *outlines));
    Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    Require(rcBuildPolyMesh(&context, *outlines, kCornersPerPolygon, *polygons));
    return polygons;
}

// The island doubles as the queue of the search: polygons are appended while the loop walks it,
// until no unreached neighbour is left.
std::vector<int> FloodFrom(const rcPolyMesh& mesh, int first, std::vector<bool>& isReached) {
    std::vector<int> island{first};
    isReached[first] = true;
    for (std::size_t next = 0; next < island.size(); ++next) {
        // A polygon's corners are followed by its neighbours.
        const int neighbours = (2 * island[next] + 1) * mesh.nvp;
        for (int edge = 0; edge < mesh.nvp; ++edge) {
            const int neighbour = mesh.polys[neighbours + edge];
            // An edge without a neighbour holds 0xFFFF, which the comparison with the polygon
            // count sorts out.
            if (neighbour >= mesh.npolys || isReached[neighbour]) continue;
            isReached[neighbour] = true;
            island.push_back(neighbour);
        }
    }
    return island;
}

// One flag each, the largest first; when the flags run out, the smallest share the last.
void FlagIslands(rcPolyMesh& mesh) {
    std::vector<std::vector<int>> islands;
    std::vector<bool> isReached(mesh.npolys);
    for (int polygon = 0; polygon < mesh.npolys; ++polygon) {
        if (!isReached[polygon]) islands.push_back(FloodFrom(mesh, polygon, isReached));
    }
    // Size means the number of polygons, not their area; islands of equal size stay in the order
    // they were found.
    std::ranges::stable_sort(islands, std::greater(), &std::vector<int>::size);
    for (std::size_t rank = 0; rank < islands.size(); ++rank) {
        for (const int polygon : islands[rank]) {
            // Rank 0 gets 1, rank 3 gets 8, and rank 15 and all after it get 0x8000, the highest
            // bit of the 16-bit flags.
            mesh.flags[polygon] = kLargestIsland << std::min<std::size_t>(rank, 15);
        }
    }
}

Owned<dtNavMesh> PackForQueries(const rcPolyMesh& polygons, float clearance) {
    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyAreas = polygons.areas;
    params.polyFlags = polygons.flags;
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    params.walkableHeight = kHeadroomCells * kCell;
    params.walkableRadius = clearance;
    params.walkableClimb = params.cs = params.ch = kCell;
    params.buildBvTree = true;
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);

    unsigned char* data = nullptr;
    int size = 0;
    // Detour returns false for a mesh without polygons, so an area that is wholly blocked ends in
    // the exception here at the latest.
    Require(dtCreateNavMeshData(&params, &data, &size));
    Owned<dtNavMesh> mesh(dtAllocNavMesh(), dtFreeNavMesh);
    // The flag hands the data to the mesh, which frees it along with itself.
    Require(dtStatusSucceed(mesh->init(data, size, DT_TILE_FREE_DATA)));
    return mesh;
}

}  // namespace

Owned<dtNavMesh> BakeMesh(Rect area, const std::vector<Rect>& footprints, float clearance) {
    rcContext context(false);
    const auto ground = MarkGround(context, area, footprints);
    // Rounded to whole cells: a clearance of 0.4 is 1.6 cells and takes off 2, or 0.5 units, while
    // one below 0.125 takes off nothing.
    Require(rcErodeWalkableArea(&context, RoundToInt(clearance / kCell), *ground));
    const auto polygons = CutIntoPolygons(context, *ground);
    FlagIslands(*polygons);
    return PackForQueries(*polygons, clearance);
}

}  // namespace thicket
