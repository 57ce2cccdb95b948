/*
 * Puts props into a mesh and records the shade they cast on the ground around them. PlaceSymbol
 * chooses among the other placing methods, which differ in how they turn, shift, stretch and dim a
 * prop. Those take a random model from Pick and pass it to Stand, which appends it and, if it is
 * tall enough, has CastShade darken the cells nearby.
 */
#include "content/maps/prop_placer.h"

#include <algorithm>
#include <cmath>

#include "platform/render/primitives.h"

namespace thicket {
namespace {

constexpr int kWildTurns = 7;  // Shares no factor with the number of sides of most shapes.
constexpr float kWildStretch = 0.1f;
constexpr float kWildDimming = 1;
constexpr float kTameDimming = 0.35f;
constexpr Color kDimmest = Color::Hex(0xE0E8F4);
constexpr int kSwayDegrees = 12;
constexpr float kSwayStray = 0.09f;

constexpr float kLowestCaster = 0.35f;
constexpr float kFullShadeHeight = 1.2f;
constexpr float kShadeBlur = 0.9f;
const Vector3 kShadePerHeight{0.28f, 0, 0.2f};

}  // namespace

void PropPlacer::Place(Mesh& mesh, const std::vector<std::string>& models, Vector3 position, int degrees) {
    const PropShape& shape = Pick(models, degrees);
    Stand(mesh, shape, position, kOne, kTameDimming);
}

void PropPlacer::PlaceWild(Mesh& mesh, const std::vector<std::string>& models, Vector3 position, float size) {
    // Range leaves out its upper end, as Pick relies on, so the turns are 0 to 6 sevenths of a
    // circle. Multiplying first keeps the rounding small: 3 * 360 / 7 is 154.
    const PropShape& shape = Pick(models, _random.Range(0, kWildTurns) * 360 / kWildTurns);
    const float stretch = 1 + Roll(-kWildStretch, kWildStretch);
    Stand(mesh, shape, position, Vector3(1, stretch, 1) * size, kWildDimming);
}

void PropPlacer::PlaceSymbol(Mesh& mesh, CellBlock block) {
    // The first cell speaks for the block, so its cells must share one symbol.
    const MapSymbol& symbol = _plan.symbols.at(_plan.grid[block.first]);
    if (symbol.isWild) {
        PlaceWild(mesh, symbol.models, _plan.Center(block));
    } else if (symbol.kind == CellKind::Bush) {
        PlaceSwaying(mesh, symbol.models, _plan.Center(block));
    } else {
        Place(mesh, symbol.models, _plan.Center(block));
    }
}

void PropPlacer::PlaceSwaying(Mesh& mesh, const std::vector<std::string>& models, Vector3 position) {
    const PropShape& shape = Pick(models, _random.Range(-2, 3) * kSwayDegrees);
    const Vector3 stray{Roll(-kSwayStray, kSwayStray), 0, Roll(-kSwayStray, kSwayStray)};
    // A width of -1 mirrors the prop, for more variety from the same models.
    const Vector3 scale{_random.Range(0, 2) == 0 ? 1 : -1, 1 + Roll(-kWildStretch, kWildStretch), 1};
    Stand(mesh, shape, position + stray, scale, kWildDimming);
}

const PropShape& PropPlacer::Pick(const std::vector<std::string>& models, int degrees) {
    const int index = _random.Range(0, static_cast<int>(models.size()));
    return _shapes.Get(models.at(static_cast<std::size_t>(index)), degrees);
}

void PropPlacer::Stand(Mesh& mesh, const PropShape& shape, Vector3 position, Vector3 scale,
                       float mostDimming) {
    mesh.Append(shape.mesh, Placement(position, scale), Lerp(Color::White, kDimmest, Roll(0, mostDimming)));
    // The radius goes by scale.z, as scale.x is negative for a mirrored prop.
    if (shape.height >= kLowestCaster) CastShade(position, shape.radius * scale.z, shape.height * scale.y);
}

void PropPlacer::CastShade(Vector3 foot, float radius, float height) {
    const Vector3 center = foot + kShadePerHeight * height;
    const float reach = radius + kShadeBlur;
    // From the world into cells: Bounds({}).min is the corner of cell (0, 0).
    const Vector2 corner = GroundPoint(center) - reach - _plan.Bounds({}).min;
    // The shade may start partway into a cell: with a reach of 1.4 it can span 0.5 to 3.3, which
    // touches four cells.
    const int across = FloorToInt(2 * reach) + 2;
    for (const Cell cell : CellBlock{{FloorToInt(corner.x), FloorToInt(corner.y)}, across, across}.Cells()) {
        if (!_shade.Area().Contains(cell)) continue;
        const float nearness = InverseLerp(reach, radius, GroundDistance(center, _plan.Center({cell})));
        // The darker shade wins, so overlapping ones don't add up. A prop 0.6 high casts at most
        // 0.6 / 1.2, or half.
        _shade[cell] = std::max(_shade[cell], nearness * Clamp01(height / kFullShadeHeight));
    }
}

}  // namespace thicket
