/*
 * Turns a map plan into coloured ground triangles. TakeSamples gives the centre of each cell of
 * the landscape its values, and AddGround joins four neighbouring centres at a time into a square.
 * GroundPainter cuts that square at fixed levels, first by water and then, on dry land, by path
 * and patch, and fills the parts with colours of the palette. They go into the mesh of the chunk
 * in which the square starts.
 */
#include "content/maps/ground.h"

#include <algorithm>
#include <cmath>

#include "content/maps/ground_piece.h"
#include "content/maps/mesh_chunks.h"
#include "platform/scene/scene_object.h"

namespace thicket {
namespace {

constexpr float kGroundLevel = -0.01f;

// The water value goes from 0 to 1 between the centres of a dry cell and a wet one.
constexpr float kShoreStart = 0.2f;
// The levels have to rise in this order, as Paint takes the bands off one after another. Centres
// are one unit apart, so on a straight shore the bank is 0.56 - 0.44 = 0.12 wide.
constexpr float kBankStart = 0.44f;
constexpr float kWaterline = 0.56f;
constexpr float kFoamEnd = 0.72f;

constexpr float kPathEdgeStart = 0.36f;
// A straight path one cell wide is 0.5 at its centre once blurred. The wobble takes off 8% at
// most, and 0.5 * 0.92 = 0.46 still reaches this level.
constexpr float kPathStart = 0.46f;
constexpr float kPathWobble = 0.08f;
constexpr float kPatchStart = 0.58f;
constexpr float kCheckerTone = 0.975f;

// Smooth and without a visible repeat, from 0 to 1.
float Waviness(Vector2 point) {
    const float first = std::sin(0.47f * point.x + 1.7f * std::sin(0.31f * point.y + 1));
    const float second = std::sin(0.59f * point.y + 1.9f * std::sin(0.23f * point.x + 2));
    return 0.5f + 0.25f * (first + second);
}

CellGrid<float> Blurred(const CellGrid<float>& sharp) {
    const CellBlock area = sharp.Area();
    CellGrid<float> blurred(area);
    // Cells on the rim lack neighbours, so they are left at 0. The weights are 4 for the cell, 2
    // for its sides and 1 for its corners, 16 in sum: a lone 1 becomes 0.25.
    for (const Cell cell : CellBlock{area.first + Cell{1, 1}, area.columns - 2, area.rows - 2}.Cells()) {
        for (int z = -1; z <= 1; ++z) {
            for (int x = -1; x <= 1; ++x) {
                blurred[cell] +=
                    sharp[cell + Cell{x, z}] * static_cast<float>((2 - x * x) * (2 - z * z)) / 16;
            }
        }
    }
    return blurred;
}

// One at the centre of each cell.
CellGrid<GroundSample> TakeSamples(const MapPlan& plan, const CellGrid<float>& shade) {
    CellGrid<float> water(plan.Landscape());
    CellGrid<float> path(plan.Landscape());
    for (const Cell cell : plan.Landscape().Cells()) {
        const CellKind kind = plan.KindAt(cell);
        water[cell] = plan.IsWater(cell) ? 1 : 0;
        // A bridge counts as path and as water, so the path does not thin out toward it.
        path[cell] = kind == CellKind::Path || kind == CellKind::Bridge ? 1 : 0;
    }
    // Depth comes from the blurred water, while the cuts use the sharp one. Along a straight shore
    // the first wet cell blurs to 0.75 and gets a depth of 0.5; the next one has 1.
    const CellGrid<float> depth = Blurred(water);
    path = Blurred(path);

    CellGrid<GroundSample> samples(plan.Landscape());
    for (const Cell cell : plan.Landscape().Cells()) {
        const Vector2 point = plan.Bounds({cell}).Center();
        const Color daylight = plan.Arena().Contains(cell) ? Color::White : plan.palette.beyond;
        samples[cell] = {.point = point,
                         .water = water[cell],
                         .depth = InverseLerp(0.5f, 1, depth[cell]),
                         .path = path[cell] * (1 + kPathWobble * (2 * Waviness(point * 4.0f) - 1)),
                         .patch = Waviness(point),
                         .light = daylight * Lerp(Color::White, plan.palette.shade, shade[cell])};
    }
    return samples;
}

class GroundPainter {
public:
    GroundPainter(const MapPalette& palette, Mesh& mesh, float tone)
        : _palette(palette), _mesh(mesh), _tone{tone, tone, tone} {}

    void PaintSquare(GroundPiece square) {
        const auto isSaddle = [&](GroundValue value) { return IsSaddle(square, value); };
        if (isSaddle(&GroundSample::water) || isSaddle(&GroundSample::path) ||
            isSaddle(&GroundSample::patch)) {
            // Within a triangle a level crosses at most once, so one cut is enough there.
            Paint({square[0], square[1], square[2]});
            Paint({square[0], square[2], square[3]});
        } else {
            Paint(std::move(square));
        }
    }

private:
    void Paint(GroundPiece piece) {
        PaintLand(CutBelow(piece, &GroundSample::water, kShoreStart));
        Fill(CutBelow(piece, &GroundSample::water, kBankStart), _palette.shore);
        Fill(CutBelow(piece, &GroundSample::water, kWaterline), _palette.bank);
        Fill(CutBelow(piece, &GroundSample::water, kFoamEnd), _palette.foam);
        Fill(piece, _palette.shallows, _palette.pool);
    }

    void PaintLand(GroundPiece piece) {
        GroundPiece field = CutBelow(piece, &GroundSample::path, kPathEdgeStart);
        Fill(CutBelow(field, &GroundSample::patch, kPatchStart), _palette.ground * _tone);
        Fill(field, _palette.patch * _tone);
        Fill(CutBelow(piece, &GroundSample::path, kPathStart), _palette.pathEdge);
        Fill(piece, _palette.path * _tone);
    }

    void Fill(const GroundPiece& piece, Color color) { Fill(piece, color, color); }

    // Unlit, since its light is in its colours.
    void Fill(const GroundPiece& piece, Color shallow, Color deep) {
        // Taken before the corners go in, since the mesh may already hold other pieces.
        const auto first = static_cast<std::uint32_t>(_mesh.vertices.size());
        for (const GroundSample& corner : piece) {
            const float height =
                Lerp(kGroundLevel, kWaterLevel, InverseLerp(kBankStart, kWaterline, corner.water));
            _mesh.vertices.push_back(
                {AtHeight(corner.point, height), kZero, Lerp(shallow, deep, corner.depth) * corner.light});
        }
        // A fan from the first corner, which works because pieces are convex: five corners give
        // three triangles, and an empty piece gives none.
        for (std::uint32_t corner = 2; corner < piece.size(); ++corner) {
            _mesh.indices.insert(_mesh.indices.end(), {first, first + corner - 1, first + corner});
        }
    }

    const MapPalette& _palette;
    Mesh& _mesh;
    Color _tone;
};

}  // namespace

void AddGround(SceneObject& parent, const MapPlan& plan, const CellGrid<float>& shade) {
    const CellGrid<GroundSample> samples = TakeSamples(plan, shade);
    const CellBlock area = samples.Area();
    MeshChunks chunks;
    // A square reaches from the centre of its cell to those north and east of it, so the last row
    // and column start none.
    for (const Cell cell : CellBlock{area.first, area.columns - 1, area.rows - 1}.Cells()) {
        // The landscape starts at negative cells, where an odd sum leaves -1, so the test is for
        // 0.
        const float tone = (cell.x + cell.z) % 2 == 0 ? 1 : kCheckerTone;
        GroundPainter(plan.palette, chunks.At(plan.Center({cell})), tone)
            .PaintSquare({samples[cell], samples[cell + Cell{0, 1}], samples[cell + Cell{1, 1}],
                          samples[cell + Cell{1, 0}]});
    }
    chunks.AddTo(parent.AddChild("Ground"));
}

}  // namespace thicket
