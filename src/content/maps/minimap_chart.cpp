/*
 * Draws the map as flat rectangles in a single mesh: a sheet the size of the arena, with marks
 * above it for what is not plain ground. Neighbouring cells of a kind are merged first, so that a
 * long wall doesn't take a rectangle for each cell.
 */
#include "content/maps/minimap_chart.h"

#include "content/maps/map_plan.h"
#include "core/enums.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene_object.h"

namespace thicket {
namespace {

constexpr float kSheetLevel = -1;
// Higher than the sheet, so that the marks cover it when seen from above.
constexpr float kMarkLevel = -0.5f;

void AddRectangle(Mesh& mesh, Rect area, float level, Color color) {
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    // Clockwise from the south-west, like the corners of a ground piece; the two triangles share
    // the diagonal from corner 0 to corner 2.
    for (const Vector2& corner : {area.min, {area.min.x, area.max.y}, area.max, {area.max.x, area.min.y}}) {
        mesh.vertices.push_back({AtHeight(corner, level), kZero, color});
    }
    for (const std::uint32_t corner : {0U, 1U, 2U, 0U, 2U, 3U}) mesh.indices.push_back(first + corner);
}

}  // namespace

void AddMinimapChart(SceneObject& parent, const MapPlan& plan) {
    const MapPalette& palette = plan.palette;
    // Ground has no mark, so the sheet's colour shows there.
    const std::pair<CellKind, Color> marks[] = {
        {CellKind::Path, palette.chartPath}, {CellKind::Bridge, palette.chartPath},
        {CellKind::Pool, palette.chartPool}, {CellKind::Bush, palette.chartBush},
        {CellKind::Low, palette.chartCover}, {CellKind::Middle, palette.chartCover},
        {CellKind::High, palette.chartWall}};
    auto mesh = std::make_shared<Mesh>();
    for (const auto& [kind, color] : marks) {
        for (const CellBlock& block : plan.BlocksOf(kind)) {
            AddRectangle(*mesh, plan.Bounds(block), kMarkLevel, color);
        }
    }
    AddRectangle(*mesh, plan.Bounds(plan.Arena()), kSheetLevel, palette.chartGround);

    SceneObject& chart = parent.AddChild("MinimapChart");
    chart.SetLayer(Layer::Minimap);
    chart.Add<MeshRenderer>(std::move(mesh));
}

}  // namespace thicket
