/*
 * Reads the words that describe one shape and builds its mesh. ModelPart::Read checks the shape's
 * name, takes the paint, then reads sizes and options in whatever order they come. Build looks the
 * shape up in a table, makes it at its final size and paints it; BuildSpot does the same for spots
 * through the caller's stack. Neither places the result, which is left to the matrices from
 * Placements.
 */
#include "platform/render/model_part.h"

#include <algorithm>
#include <cmath>

#include "platform/format.h"

namespace thicket {
namespace {

using namespace Primitives;

constexpr int kLargestCount = 64;

struct Grid {
    int sides;
    int rows;
};

// `usualRows` applies when a part names neither rows nor bands. Build also compares it with OneRow
// to recognise shapes whose rows do not grow with detail.
struct ShapeKind {
    int (*usualRows)(int sides);
    Shape (*make)(const ModelPart& part, Grid grid);
};

// Goes through Append, so normals are corrected for uneven sizes, and the given shape stays
// unchanged.
Shape Sized(const Shape& shape, Vector3 size) {
    auto sized = std::make_shared<Mesh>();
    sized->Append(*shape, Placement(kZero, size));
    return sized;
}

int OneRow(int /*sides*/) {
    return 1;
}

// Eight sides give five rows.
int BallRows(int sides) {
    return sides / 2 + 1;
}

int CapRows(int sides) {
    return std::max(sides / 4, 2);
}

int TubeRows(int /*sides*/) {
    return 4;
}

Shape MakeBox(const ModelPart& part, Grid /*grid*/) {
    // A bevelled box is built at its full size, because scaling it afterwards would stretch the
    // bevel unevenly. It takes no taper.
    return part.bevel > 0 ? BevelledBox(part.size, part.bevel) : Sized(Box(part.taper), part.size);
}

Shape MakeCapsule(const ModelPart& part, Grid grid) {
    const Vector3 size = part.size;
    // The height goes in as a ratio to the width, then both are scaled by the width: for 2 by 6, a
    // ratio of 3 times 2 gives 6 again. This keeps the round ends from being stretched along y.
    return Sized(Capsule(grid.sides, grid.rows, size.y / size.x), {size.x, size.x, size.z});
}

Shape MakeTorus(const ModelPart& part, Grid grid) {
    const Vector3 size = part.size;
    return Sized(Torus(grid.sides, grid.rows, size.y / size.x), {size.x, size.x, size.z});
}

template <Shape (*Round)(int, int)>
Shape MakeRound(const ModelPart& part, Grid grid) {
    return Sized(Round(grid.sides, grid.rows), part.size);
}

Shape MakeCylinder(const ModelPart& part, Grid grid) {
    // A cone is a cylinder with a taper of 0, whatever taper the line gives.
    return Sized(Cylinder(grid.sides, part.shape == "cone" ? 0 : part.taper, grid.rows), part.size);
}

const std::map<std::string, ShapeKind, std::less<>> kShapes = {
    {"ball", {BallRows, MakeRound<Ball>}},
    {"box", {OneRow, MakeBox}},
    {"capsule", {CapRows, MakeCapsule}},
    {"cone", {OneRow, MakeCylinder}},
    {"cylinder", {OneRow, MakeCylinder}},
    {"disc", {OneRow, [](const ModelPart& part, Grid grid) { return Sized(Disc(grid.sides), part.size); }}},
    {"dome", {CapRows, MakeRound<Dome>}},
    {"drop", {BallRows, MakeRound<Drop>}},
    {"lathe",
     {OneRow,
      [](const ModelPart& part, Grid grid) { return Sized(Lathe(part.outline, grid.sides), part.size); }}},
    {"prism", {OneRow, [](const ModelPart& part, Grid) { return Sized(Prism(part.outline), part.size); }}},
    {"torus", {TubeRows, MakeTorus}},
    {"wedge", {OneRow, [](const ModelPart& part, Grid) { return Sized(Wedge(), part.size); }}},
};

Vector2 ReadPair(AssetLine& line) {
    // Braces fix the order of evaluation from left to right. In parentheses the two reads could be
    // swapped.
    return Vector2{line.Number(), line.Number()};
}

std::vector<float> ReadMeasures(AssetLine& line, std::size_t least, std::size_t most) {
    std::vector<float> measures;
    // The first `least` numbers are demanded; further ones are taken while the next word is a
    // number, up to `most`.
    while (measures.size() < least || (measures.size() < most && line.AtNumber())) {
        measures.push_back(line.Number());
        if (measures.back() <= 0) line.Fail("a size must be above 0");
    }
    return measures;
}

bool AcceptSurfaceOption(AssetLine& line, ModelPart& part) {
    if (line.Accept("sides")) {
        part.sides = line.WholeNumber(3, kLargestCount);
    } else if (line.Accept("glow")) {
        part.isGlowing = true;
    } else if (line.Accept("mirror")) {
        part.isMirrored = true;
    } else {
        return false;
    }
    return true;
}

bool AcceptFormOption(AssetLine& line, ModelPart& part) {
    if (line.Accept("rows")) {
        part.rows = line.WholeNumber(1, kLargestCount);
    } else if (line.Accept("taper")) {
        part.taper = line.Number();
    } else if (line.Accept("bevel")) {
        part.bevel = line.Number();
    } else if (line.Accept("flat")) {
        part.isFaceted = true;
    } else if (line.Accept("outline")) {
        while (line.AtNumber()) part.outline.push_back(ReadPair(line));
    } else {
        return false;
    }
    return true;
}

void ReadSpot(AssetLine& line, ModelPart& part) {
    const std::vector<float> measures = ReadMeasures(line, 1, 2);
    // A single measure is both front and back, which makes the spot round. Sizes are in degrees,
    // capped at half a turn.
    part.spot.size = {std::min(measures.front(), 180.0f), std::min(measures.back(), 180.0f)};
    while (!line.AtEnd()) {
        if (line.Accept("at")) {
            part.spot.place = ReadPair(line);
        } else if (line.Accept("roll")) {
            part.spot.roll = line.Number();
        } else if (line.Accept("bend")) {
            part.spot.bend = line.Number();
        } else if (!AcceptSurfaceOption(line, part)) {
            // Words remain that no option accepted, so expecting the end here reports them.
            line.ExpectEnd();
        }
    }
}

// Lays the part's y axis from its position to `end`.
void Stretch(ModelPart& part, Vector3 end, const std::vector<float>& measures) {
    const Vector3 span = end - part.position;
    // The length between the ends replaces the height, so a middle measure goes unused.
    part.size = {measures.front(), Length(span), measures.back()};
    // The part's own turn comes first, about its upright axis, and then that axis is swung toward
    // the end.
    part.turn = Quaternion(kUp, Normalized(span)) * part.turn;
    // The position becomes the midpoint: from (0, 0, 0) to (0, 4, 0) the height is 4 and the
    // position (0, 2, 0).
    part.position += span * 0.5f;
}

void ReadSolid(AssetLine& line, ModelPart& part) {
    const std::vector<float> measures = ReadMeasures(line, 1, 3);
    // Missing measures repeat the first: "2" gives (2, 2, 2) and "2 3" gives (2, 3, 2).
    part.size = {measures[0], measures[measures.size() > 1 ? 1 : 0], measures[measures.size() > 2 ? 2 : 0]};
    std::optional<Vector3> end;
    while (!line.AtEnd()) {
        if (line.Accept("at")) {
            part.position = line.Triple();
        } else if (line.Accept("to")) {
            end = line.Triple();
        } else if (line.Accept("turn")) {
            const Vector3 angles = line.Triple();
            part.turn = Euler(angles.x, angles.y, angles.z);
        } else if (line.Accept("repeat")) {
            part.copies = line.WholeNumber(1, kLargestCount);
            part.turnPerCopy = line.Triple();
            if (line.Accept("about")) part.copyCenter = line.Triple();
        } else if (!AcceptFormOption(line, part) && !AcceptSurfaceOption(line, part)) {
            line.ExpectEnd();
        }
    }
    // Without "to" the empty optional equals no position. This must precede Stretch, which could
    // not normalise a span of zero length.
    if (end == part.position) line.Fail("the part ends where it begins");
    // Done after all options are read, so "at", "to" and "turn" may come in any order.
    if (end) Stretch(part, *end, measures);
}

Shape Finished(const ModelPart& part, const Mesh& bare) {
    // Paint goes on before the part is placed, so bands follow its own y axis however it is
    // turned.
    Shape shape = part.paint.On(bare);
    if (part.isFaceted) shape = Faceted(*shape);
    return part.isGlowing ? Glowing(*shape) : shape;
}

}  // namespace

ModelPart ModelPart::Read(std::string shape, AssetLine& line, const NamedColors& palette) {
    // Settled first, because `shape` is moved into the part below.
    const bool isSpot = shape == "spot";
    if (!isSpot && !kShapes.contains(shape)) line.Fail(Format("\"{}\" is not a shape", shape));
    ModelPart part{.shape = std::move(shape), .paint = Paint::Read(line, palette)};
    if (isSpot) {
        ReadSpot(line, part);
    } else {
        ReadSolid(line, part);
    }
    if ((part.shape == "prism" || part.shape == "lathe") && part.outline.size() < 3) {
        line.Fail("an outline needs three points");
    }
    return part;
}

Shape ModelPart::Build(int detail) const {
    const ShapeKind& kind = kShapes.at(shape);
    // Rows named in the file win, then one row for each band, then the shape's usual count.
    const int ownRows = rows.value_or(paint.Bands() > 1 ? paint.Bands() : kind.usualRows(sides));
    // A faceted part ignores the detail, since more sides would change its look. Otherwise a ball
    // of 8 sides and 5 rows at detail 2 gets 16 and 10.
    const int fineness = isFaceted ? 1 : detail;
    const bool isStraight = kind.usualRows == OneRow;
    return Finished(*this, *kind.make(*this, {sides * fineness, isStraight ? ownRows : ownRows * fineness}));
}

Shape ModelPart::BuildSpot(SpotStack& stack, int detail) const {
    Shape laid = Finished(*this, *stack.Lay(spot, sides * detail, detail));
    if (isMirrored) {
        // Mirroring across x reverses the place's x and the roll, while size and bend stay. The
        // twin goes on the same stack, so it is lifted clear if it overlaps the first.
        const Spot twin{{-spot.place.x, spot.place.y}, spot.size, -spot.roll, spot.bend};
        laid->Append(*Finished(*this, *stack.Lay(twin, sides * detail, detail)), {});
    }
    return laid;
}

std::vector<Matrix4> ModelPart::Placements() const {
    std::vector<Matrix4> placements;
    for (int copy = 0; copy < copies; ++copy) {
        const Vector3 angles = turnPerCopy * static_cast<float>(copy);
        // Turns the part about `copyCenter`. The first copy has no turn, so the centre cancels out
        // and it stands at `position`. Four copies at 90 degrees each stand at 0, 90, 180 and 270.
        const Matrix4 placement = Placement(copyCenter, kOne, Euler(angles.x, angles.y, angles.z)) *
                                  Placement(position - copyCenter, kOne, turn);
        placements.push_back(placement);
        // Each copy is mirrored in the model's own plane, which doubles the count.
        if (isMirrored) placements.push_back(MirrorAcrossX() * placement);
    }
    return placements;
}

Matrix4 MirrorAcrossX() {
    // The negative determinant makes Mesh::Append reverse the corners, so mirrored triangles still
    // face outward.
    return Placement(kZero, {-1, 1, 1});
}

}  // namespace thicket
