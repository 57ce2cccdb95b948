/*
 * Strews the landscape with props and puts a fence round the arena. Each cell is first given a
 * habitat, or none; a roll then picks one of the plan's scatters for that habitat, or nothing. The
 * placer adds the chosen model to the mesh chunk at its position. Its generator is shared by all
 * these steps, so one more or one less roll changes the props that come after it.
 */
#include "content/maps/scenery.h"

#include <algorithm>
#include <optional>

#include "content/maps/ground.h"
#include "content/maps/mesh_chunks.h"
#include "content/maps/prop_placer.h"

namespace thicket {
namespace {

// Tall things keep this many cells from the arena; most in the south, where they would hide the fighters.
constexpr int kVergeWidth = 2;
constexpr int kSouthVergeWidth = 4;

constexpr float kSmallStray = 0.3f;
constexpr float kTallStray = 0.55f;
constexpr int kTallSpacing = 2;

// South is towards lower z, so only the southern margin moves the first row. A 20 by 20 block at
// (0, 0), grown by 2 and 4, starts at (-2, -4) and has 24 columns and 26 rows.
CellBlock Grown(CellBlock block, int margin, int southMargin) {
    return {block.first + Cell{-margin, -southMargin}, block.columns + 2 * margin,
            block.rows + margin + southMargin};
}

void PlaceFence(const MapPlan& plan, PropPlacer& placer, MeshChunks& chunks) {
    const int width = plan.Width();
    for (const Cell cell : Grown(plan.Arena(), 1, 1).Cells()) {
        const bool isAtSide = cell.x < 0 || cell.x == width;
        const bool isAtEnd = cell.z < 0 || cell.z == width;
        const auto& models = isAtSide && isAtEnd ? plan.cornerModels : plan.edgeModels;
        if ((!isAtSide && !isAtEnd) || models.empty()) continue;
        const Vector3 position = plan.Center({cell});
        placer.Place(chunks.At(position), models, position, isAtEnd ? 0 : 90);
    }
}

// In staggered rows, so that tall things neither crowd nor line up.
bool HasRoomForTall(Cell cell) {
    // Row 0 takes even columns, row 2 odd ones and row 4 even ones again; odd rows stay empty.
    return cell.z % kTallSpacing == 0 && (cell.x + cell.z / kTallSpacing) % kTallSpacing == 0;
}

bool IsByWater(const MapPlan& plan, Cell cell) {
    return std::ranges::any_of(Grown({cell}, 1, 1).Cells(), [&](Cell near) { return plan.IsWater(near); });
}

std::optional<Habitat> HabitatAt(const MapPlan& plan, Cell cell) {
    const CellKind kind = plan.KindAt(cell);
    if (kind == CellKind::Pool) return Habitat::Pool;
    if (kind == CellKind::Path) return Habitat::Path;
    if (kind != CellKind::Ground) return std::nullopt;
    // The order of these tests matters, as each takes its cells from the next. South of the arena,
    // row -1 is the fence's, rows -2 to -4 are verge, and the country beyond starts at row -5.
    if (plan.Arena().Contains(cell)) return Habitat::Ground;
    if (Grown(plan.Arena(), 1, 1).Contains(cell)) return std::nullopt;
    if (Grown(plan.Arena(), kVergeWidth, kSouthVergeWidth).Contains(cell)) return Habitat::Verge;
    if (HasRoomForTall(cell) && !IsByWater(plan, cell)) return Habitat::Beyond;
    return std::nullopt;
}

const Scatter* PickScatter(const MapPlan& plan, Habitat habitat, float roll) {
    for (const Scatter& scatter : plan.scatters) {
        if (scatter.habitat != habitat) continue;
        // With chances of 0.2 and 0.1, a roll of 0.25 drops to 0.05 and then to -0.05, which picks
        // the second. A roll of 0.5 runs out of scatters and leaves the cell bare.
        roll -= scatter.chance;
        if (roll < 0) return &scatter;
    }
    return nullptr;
}

void Strew(const MapPlan& plan, Cell cell, PropPlacer& placer, MeshChunks& chunks) {
    const std::optional<Habitat> habitat = HabitatAt(plan, cell);
    const Scatter* scatter = habitat ? PickScatter(plan, *habitat, placer.Roll(0, 1)) : nullptr;
    if (scatter == nullptr) return;

    const bool isAfloat = habitat == Habitat::Pool;
    const float stray = habitat == Habitat::Beyond ? kTallStray : (isAfloat ? 0 : kSmallStray);
    const Vector3 position =
        plan.Center({cell}) +
        Vector3{placer.Roll(-stray, stray), isAfloat ? kWaterLevel : 0, placer.Roll(-stray, stray)};
    placer.PlaceWild(chunks.At(position), scatter->models, position, placer.Roll(0.8f, 1.2f));
}

}  // namespace

void PlaceScenery(const MapPlan& plan, PropPlacer& placer, MeshChunks& chunks) {
    PlaceFence(plan, placer, chunks);
    for (const Cell cell : plan.Landscape().Cells()) Strew(plan, cell, placer, chunks);
}

}  // namespace thicket
