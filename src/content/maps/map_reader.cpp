// Reads a map file into a MapPlan.
#include <algorithm>
#include <span>

#include "content/maps/map_plan.h"
#include "platform/fault.h"
#include "platform/format.h"
#include "platform/storage/asset_lines.h"

namespace thicket {
namespace {

constexpr int kMostEnemies = 999;

// The words of the file lead to members of the palette, so one branch of ReadSetting can set
// whichever colour is named.
const Choices<Color MapPalette::*> kColors = {
    {"sky", &MapPalette::sky},
    {"ground", &MapPalette::ground},
    {"patch", &MapPalette::patch},
    {"path", &MapPalette::path},
    {"path_edge", &MapPalette::pathEdge},
    {"shore", &MapPalette::shore},
    {"bank", &MapPalette::bank},
    {"foam", &MapPalette::foam},
    {"shallows", &MapPalette::shallows},
    {"pool", &MapPalette::pool},
    {"shade", &MapPalette::shade},
    {"beyond", &MapPalette::beyond},
    {"chart_ground", &MapPalette::chartGround},
    {"chart_path", &MapPalette::chartPath},
    {"chart_pool", &MapPalette::chartPool},
    {"chart_bush", &MapPalette::chartBush},
    {"chart_cover", &MapPalette::chartCover},
    {"chart_wall", &MapPalette::chartWall},
};
// Ground, path and pool are not among these, as the fixed symbols stand for them.
const Choices<CellKind> kPropKinds = {{"high", CellKind::High},
                                      {"middle", CellKind::Middle},
                                      {"low", CellKind::Low},
                                      {"bush", CellKind::Bush},
                                      {"bridge", CellKind::Bridge}};
const Choices<Habitat> kHabitats = {{"ground", Habitat::Ground},
                                    {"path", Habitat::Path},
                                    {"pool", Habitat::Pool},
                                    {"verge", Habitat::Verge},
                                    {"beyond", Habitat::Beyond}};
const Choices<CellKind> kFixedSymbols = {
    {".", CellKind::Ground}, {":", CellKind::Path}, {"~", CellKind::Pool}};
constexpr char kPointSymbols[] = {MapPlan::kSpawnPoint, MapPlan::kPatrolPoint, MapPlan::kZonePoint};

std::vector<std::string> ReadModels(AssetLine& line) {
    // The first word is read without a look at the line's end, so the list has at least one model
    // to pick from.
    std::vector<std::string> models{line.Word()};
    while (!line.AtEnd()) models.push_back(line.Word());
    return models;
}

void ReadProp(AssetLine& line, MapPlan& plan) {
    const std::string symbol = line.Word();
    // Taken symbols include the fixed ones and the points, which ReadMapPlan enters before it
    // reads a line.
    if (symbol.size() != 1 || plan.symbols.contains(symbol[0])) {
        line.Fail(Format("\"{}\" is not a free symbol", symbol));
    }
    MapSymbol& prop = plan.symbols[symbol[0]];
    prop.kind = line.OneOf(kPropKinds, "kind of prop");
    // The order of the words matters: in "wild wide oak" the second word would be read as a model.
    prop.size = line.Accept("wide") ? 2 : 1;
    prop.isWild = line.Accept("wild");
    prop.models = ReadModels(line);
}

void ReadSetting(AssetLine& line, MapPlan& plan) {
    // A repeated setting replaces the earlier one, except that scatters add up and a prop's symbol
    // can't be taken twice.
    if (line.Accept("enemies")) {
        plan.enemyCount = line.WholeNumber(0, kMostEnemies);
    } else if (line.Accept("first_call")) {
        plan.firstCallCount = line.WholeNumber(0, kMostEnemies);
    } else if (line.Accept("color")) {
        // A statement of its own, so that the name is read before the colour.
        Color& color = plan.palette.*line.OneOf(kColors, "colour of the palette");
        color = line.HexColor();
    } else if (line.Accept("prop")) {
        ReadProp(line, plan);
    } else if (line.Accept("edge")) {
        plan.edgeModels = ReadModels(line);
    } else if (line.Accept("corner")) {
        plan.cornerModels = ReadModels(line);
    } else if (line.Accept("scatter")) {
        // Braces evaluate from left to right, so habitat, chance and models are read in the order
        // of the line.
        plan.scatters.push_back({line.OneOf(kHabitats, "habitat"), line.Number(), ReadModels(line)});
    }
    // A line that no branch knows still has its first word here, and so is refused as well.
    line.ExpectEnd();
}

void ReadRow(AssetLine& line, int z, MapPlan& plan) {
    const std::string row = line.Word();
    line.ExpectEnd();
    // Checked before the cells are written, since a longer row would run into the next one.
    if (std::ssize(row) != plan.Width()) {
        line.Fail(Format("the row has {} cells, but the grid has {} rows", row.size(), plan.Width()));
    }
    for (int x = 0; const char symbol : row) {
        if (!plan.symbols.contains(symbol)) line.Fail(Format("\"{}\" stands for nothing", symbol));
        plan.grid[{x++, z}] = symbol;
    }
}

// A prop that covers only a part of its cells would leave an unseen wall.
void RequireWholeProps(std::span<AssetLine> rows, const MapPlan& plan) {
    for (const auto& entry : plan.symbols) {
        const int size = entry.second.size;
        if (size == 1) continue;
        const auto isOfProp = [&](Cell cell) { return plan.grid[cell] == entry.first; };
        // No block grows past the prop's size, so one that falls short shows a broken square. At
        // size 2, a stand of 3 by 2 cells gives a block of 2 by 2 and one of 1 by 2, which fails.
        for (const CellBlock& block : MergeCells(plan.Arena(), isOfProp, size)) {
            if (block.columns == size && block.rows == size) continue;
            // Rows are listed from the north but z counts from the south: of 40 rows, z = 0 is
            // rows[39].
            rows[rows.size() - 1 - static_cast<std::size_t>(block.first.z)].Fail(
                Format("\"{}\" must stand in squares of {} by {}", entry.first, size, size));
        }
    }
}

void ReadGrid(const AssetLine& heading, std::span<AssetLine> rows, MapPlan& plan) {
    // The number of rows sets both sides, so the grid has to be square.
    const int width = static_cast<int>(rows.size());
    plan.grid = CellGrid<char>({{}, width, width});
    for (int row = 0; row < width; ++row) ReadRow(rows[row], width - 1 - row, plan);
    RequireWholeProps(rows, plan);
    for (const char point : kPointSymbols) {
        // A grid without rows ends here too, since no cell holds the first point.
        if (std::ranges::none_of(plan.Arena().Cells(), [&](Cell cell) { return plan.grid[cell] == point; })) {
            heading.Fail(Format("the grid has no \"{}\"", point));
        }
    }
}

}  // namespace

MapPlan ReadMapPlan(std::string_view mapName) {
    MapPlan plan;
    for (const auto& [symbol, kind] : kFixedSymbols) plan.symbols[symbol[0]].kind = kind;
    for (const char point : kPointSymbols) plan.symbols[point].kind = CellKind::Ground;

    const std::string asset = Format("maps/{}.map", mapName);
    std::vector<AssetLine> lines = ReadAssetLines(asset);
    for (auto line = lines.begin(); line != lines.end(); ++line) {
        if (line->Accept("grid")) {
            line->ExpectEnd();
            // The remaining lines are all taken as rows, so settings must come before the grid.
            // ReadRow also needs the props' symbols by then.
            ReadGrid(*line, {line + 1, lines.end()}, plan);
            return plan;
        }
        ReadSetting(*line, plan);
    }
    throw FatalError(Format("malformed asset {}: it has no grid", asset));
}

}  // namespace thicket
