/*
 * Colours the meshes of model parts and builds the spots that lie on a ball. Paint::Read takes one
 * word from a line, and Paint::On applies it to a shape by height. SpotStack::Lay shapes a spot on
 * the unit sphere, lifts it above the spots that it overlaps, and scales it to a ball of diameter
 * 1. The stack remembers each spot, so they must be laid from the bottom up.
 */
#include "platform/render/model_paint.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>

#include "platform/format.h"
#include "platform/parse.h"

namespace thicket {
namespace {

constexpr float kSpotGap = 0.006f;
constexpr float kTallestSpotRow = 36;

Color ParseColor(const std::string& word, const AssetLine& line, const NamedColors& palette) {
    // A palette name wins over a hex colour, and a hex colour must be opaque.
    if (const auto named = palette.find(word); named != palette.end()) return named->second;
    if (const auto color = ParseHexColor(word); color && color->a == 1) return *color;
    line.Fail(Format("\"{}\" is not a colour", word));
}

// The distinct heights of a shape's corners, from the bottom up.
std::vector<float> Levels(const Mesh& shape) {
    std::set<float> levels;
    for (const MeshVertex& vertex : shape.vertices) levels.insert(vertex.position.y);
    return {levels.begin(), levels.end()};
}

Color Blended(const std::vector<Color>& colors, float share) {
    const float along = share * static_cast<float>(colors.size() - 1);
    // The cap keeps a share of 1 inside the list. With three colours, 0.75 lies 1.5 steps along,
    // halfway from the second to the third; 1 gives the third.
    const std::size_t below = std::min(static_cast<std::size_t>(along), colors.size() - 2);
    return Lerp(colors[below], colors[below + 1], along - static_cast<float>(below));
}

Quaternion Facing(const Spot& spot) {
    return Euler(-spot.place.y, spot.place.x, spot.roll);
}

// `across` and `up` run from -1 to 1.
Vector3 SpotPoint(const Spot& spot, float across, float up) {
    // Sine and cosine trace the oval's edge where `up` is -1 or 1. At either end the cosine
    // vanishes, so a whole column shrinks to a point.
    const float x = std::sin(Radians(across * 90));
    const float y = std::cos(Radians(across * 90)) * up;
    // The offset is in degrees from the spot's middle. The bend grows with the square of x, so it
    // raises both ends and leaves the middle alone.
    const Vector2 offset(x * spot.size.x / 2, y * spot.size.y / 2 + spot.bend * x * x);
    return Facing(spot) * AngleAxis(Length(offset), {-offset.y, offset.x, 0}) * kForward;
}

// How far a mesh whose corners lie on the unit sphere must grow for its flat triangles to clear that sphere.
float Clearance(const Mesh& mesh) {
    float lowest = 1;
    for (std::size_t first = 0; first < mesh.indices.size(); first += 3) {
        const auto at = [&](std::size_t corner) {
            return mesh.vertices[mesh.indices[first + corner]].position;
        };
        // Flat triangles sink below the sphere between their corners, so edge midpoints and
        // centres are measured. A lowest distance of 0.98 asks for growth by about 1.02.
        lowest = std::min({lowest, Length(at(0) + at(1)) / 2, Length(at(1) + at(2)) / 2,
                           Length(at(2) + at(0)) / 2, Length(at(0) + at(1) + at(2)) / 3});
    }
    return 1 / lowest;
}

}  // namespace

Paint Paint::Read(AssetLine& line, const NamedColors& palette) {
    const std::string word = line.Word();
    Paint paint{.isBlend = word.find('>') != std::string::npos};
    std::istringstream names(word);
    // "red/white" gives two bands and "red>white" a blend. One ">" anywhere makes the whole word a
    // blend.
    for (std::string name; std::getline(names, name, paint.isBlend ? '>' : '/');) {
        paint.colors.push_back(ParseColor(name, line, palette));
    }
    if (paint.isBlend && paint.colors.size() < 2) line.Fail("a blend needs two colours");
    return paint;
}

Primitives::Shape Paint::On(const Mesh& shape) const {
    auto painted = std::make_shared<Mesh>();
    const std::vector<float> levels = Levels(shape);
    // A shape with a single height has no rows to band, so it takes the first colour.
    if (Bands() == 1 || levels.size() < 2) {
        painted->Append(shape, {}, colors.front());
        if (!isBlend) return painted;
        for (MeshVertex& vertex : painted->vertices) {
            vertex.color = Blended(colors, InverseLerp(levels.front(), levels.back(), vertex.position.y));
        }
        return painted;
    }

    // Bands meet in a sharp line, so their triangles share no corners.
    for (std::size_t first = 0; first < shape.indices.size(); first += 3) {
        const auto at = [&](std::size_t corner) { return shape.vertices[shape.indices[first + corner]]; };
        const float bottom = std::min({at(0).position.y, at(1).position.y, at(2).position.y});
        const auto row = static_cast<std::size_t>(std::ranges::find(levels, bottom) - levels.begin());
        // Five levels make four rows, so two colours get two rows each. A triangle lying flat in
        // the top level would count as row 4, which the cap puts in the last band.
        const Color color = colors[std::min(row * colors.size() / (levels.size() - 1), colors.size() - 1)];
        for (std::size_t corner = 0; corner < 3; ++corner) {
            painted->indices.push_back(static_cast<std::uint32_t>(painted->vertices.size()));
            painted->vertices.push_back({at(corner).position, at(corner).normal, color});
        }
    }
    return painted;
}

Vector3 Spot::Direction() const {
    return Facing(*this) * kForward;
}

Primitives::Shape SpotStack::Lay(const Spot& spot, int sides, int detail) {
    // At least two columns are needed: with one, both tests below would skip their triangle and
    // leave the mesh empty.
    const auto columns = static_cast<std::uint32_t>(std::max(sides / 2, 2));
    // Rounded up before the detail multiplies it: a height of 50 at detail 2 gives 2 * 2 = 4 rows.
    const auto rows = static_cast<std::uint32_t>(std::ceil(spot.size.y / kTallestSpotRow) * detail);
    const auto spread = [](std::uint32_t step, std::uint32_t steps) {
        return 2 * static_cast<float>(step) / static_cast<float>(steps) - 1;
    };

    auto mesh = std::make_shared<Mesh>();
    for (std::uint32_t column = 0; column <= columns; ++column) {
        for (std::uint32_t row = 0; row <= rows; ++row) {
            const Vector3 point = SpotPoint(spot, spread(column, columns), spread(row, rows));
            // On the unit sphere a point is also its own outward normal. The scaling below changes
            // positions alone, so normals keep their length.
            mesh->vertices.push_back({point, point, Color::White});
            if (column == 0 || row == 0) continue;

            const std::uint32_t here = column * (rows + 1) + row;
            // Vertices are stored column by column, so the same row one column back lies rows + 1
            // earlier.
            const std::uint32_t left = here - rows - 1;
            // The first and last columns are single points, so one triangle of each cell there has
            // no area and is left out.
            if (column > 1) mesh->indices.insert(mesh->indices.end(), {left - 1, here - 1, left});
            if (column < columns) mesh->indices.insert(mesh->indices.end(), {here - 1, here, left});
        }
    }

    const float lift = LiftUnder(spot) * Clearance(*mesh) + kSpotGap;
    // The lift is a radius on the unit sphere; halving it fits a ball of diameter 1.
    for (MeshVertex& vertex : mesh->vertices) vertex.position *= lift / 2;
    _laid.push_back({spot, lift});
    return mesh;
}

float SpotStack::LiftUnder(const Spot& spot) const {
    float lift = 1;
    for (const Laid& laid : _laid) {
        // The new spot's middle, seen from the laid one, so that spot's roll is taken into
        // account.
        const Vector3 seen = glm::conjugate(Facing(laid.spot)) * spot.Direction();
        const Vector2 reach = (laid.spot.size + spot.size) * Radians(0.5f);
        const Vector2 apart(std::atan2(seen.x, seen.z), std::atan2(seen.y, Length(GroundPoint(seen))));
        // Reach is the sum of the half sizes. Spots 40 and 20 wide reach 30 degrees, so at 25
        // apart sideways they overlap (25 / 30 < 1).
        if (Length(apart / reach) < 1) lift = std::max(lift, laid.lift);
    }
    return lift;
}

}  // namespace thicket
