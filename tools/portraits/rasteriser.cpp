/*
 * Turns a triangle mesh into a shaded, inked picture. Triangles go in one after another, and a
 * depth kept for each pixel decides which surface stays in front. The same depths then show where
 * one form stands before another, and ink goes there. All triangles must therefore be in before
 * inking starts. Depth grows away from the viewer.
 */
#include "portraits/rasteriser.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace thicket {
namespace {

constexpr float kFar = std::numeric_limits<float>::max();
constexpr float kInkedDepthStep = 0.055f;  // A form that stands this far before another gets a line.
// With an outline of 10 pixels, a line inside the figure reaches 4.5.
constexpr float kInnerLineShare = 0.45f;
constexpr Color kShadowTint = Color::Hex(0xB4A2CC);
const Vector3 kToKeyLight = Normalized(Vector3(-0.45f, 0.65f, -0.62f));
const Vector3 kToRimLight = Normalized(Vector3(0.85f, 0.25f, 0.45f));
// Halfway between the light and the viewer, so a surface that faces this way mirrors the key light
// into view.
const Vector3 kGlintNormal = Normalized(kToKeyLight - kForward);

Color Lit(Color color, Vector3 normal) {
    if (normal == kZero) return color;
    const float key = Dot(normal, kToKeyLight);
    // The steep ramp draws a nearly hard shadow edge and the wide one models the form; their
    // shares add up to 1. A key of 0.15 gives 0.55 * 0.5 + 0.45 * 0.39, about 0.45.
    const float light = 0.55f * InverseLerp(0.05f, 0.25f, key) + 0.45f * InverseLerp(-0.3f, 0.85f, key);
    const float rim = 0.2f * InverseLerp(0.55f, 0.8f, Dot(normal, kToRimLight));
    const float glint = 0.16f * InverseLerp(0.93f, 0.99f, Dot(normal, kGlintNormal));
    return Lerp(color * Lerp(kShadowTint, Color::White, light), Color::White, rim + glint);
}

// Twice the area, positive when the corners run clockwise on the screen.
float Span(Vector2 a, Vector2 b, Vector2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

class Raster {
public:
    Raster(const Framing& framing, int width, int height)
        : picture(width, height), _framing(framing), _depths(picture.PixelCount(), kFar) {}

    void Fill(const std::array<MeshVertex, 3>& corners) {
        const Vector2 a = ToPixel(corners[0].position);
        const Vector2 b = ToPixel(corners[1].position);
        const Vector2 c = ToPixel(corners[2].position);
        const float area = Span(a, b, c);
        // Triangles seen from behind or edge-on drop out here, so the division by the area below
        // never meets 0.
        if (area <= 0) return;

        const glm::ivec2 from = glm::max(glm::min(a, glm::min(b, c)), Vector2(0));
        const glm::ivec2 to = glm::min(glm::max(a, glm::max(b, c)), picture.Size() - 1.0f);
        for (int y = from.y; y <= to.y; ++y) {
            for (int x = from.x; x <= to.x; ++x) {
                const Vector2 point = Vector2(x, y) + 0.5f;
                // Each span belongs to the corner that it leaves out. Divided by the area the
                // three add up to 1, which makes them the corners' weights.
                const Vector3 spans(Span(point, b, c), Span(point, c, a), Span(point, a, b));
                if (spans.x >= 0 && spans.y >= 0 && spans.z >= 0) Shade(x, y, corners, spans / area);
            }
        }
    }

    // The line lies on whatever is behind the edge, so that thin parts keep their width.
    void Ink() {
        for (int y = 1; y + 1 < picture.Height(); ++y) {
            for (int x = 1; x + 1 < picture.Width(); ++x) {
                const float behind =
                    std::max({Depth(x - 1, y), Depth(x + 1, y), Depth(x, y - 1), Depth(x, y + 1)});
                // An empty pixel holds kFar, so nothing lies behind it and it starts no line.
                if (behind - Depth(x, y) > kInkedDepthStep) InkAround(x, y);
            }
        }
    }

    // Declared before _depths, which takes its size from it during construction.
    Picture picture;

private:
    Vector2 ToPixel(Vector3 position) const {
        // Rows count downwards, so y is flipped. At 100 pixels per unit, a point 0.5 right of and
        // 0.5 above the center lands 50 pixels right of and 50 above the middle.
        return picture.Size() * 0.5f +
               (Vector2(position) - _framing.center) * Vector2(1, -1) * _framing.pixelsPerUnit;
    }

    float& Depth(int x, int y) { return _depths[picture.IndexOf(x, y)]; }

    void Shade(int x, int y, const std::array<MeshVertex, 3>& corners, Vector3 shares) {
        const auto mixed = [&](auto field) {
            return corners[0].*field * shares.x + corners[1].*field * shares.y + corners[2].*field * shares.z;
        };
        const float depth = mixed(&MeshVertex::position).z;
        if (depth >= Depth(x, y)) return;
        Depth(x, y) = depth;
        picture.At(x, y) =
            Lit(mixed(&MeshVertex::color), Normalized(mixed(&MeshVertex::normal))).WithAlpha(1);
    }

    void InkAround(int edgeX, int edgeY) {
        // Only pixels deeper than the edge by more than the step take ink, so a line grows
        // outwards and does not eat into its own form.
        const float behind = Depth(edgeX, edgeY) + kInkedDepthStep;
        const int reach = static_cast<int>(_framing.outlinePixels);
        for (int y = std::max(edgeY - reach, 0); y <= std::min(edgeY + reach, picture.Height() - 1); ++y) {
            for (int x = std::max(edgeX - reach, 0); x <= std::min(edgeX + reach, picture.Width() - 1); ++x) {
                const float width = _framing.outlinePixels * (Depth(x, y) == kFar ? 1 : kInnerLineShare);
                const Vector2 offset(x - edgeX, y - edgeY);
                if (Depth(x, y) > behind && glm::dot(offset, offset) <= width * width) {
                    picture.At(x, y) = kInk;
                }
            }
        }
    }

    Framing _framing;
    std::vector<float> _depths;
};

}  // namespace

Picture Rasterise(const Mesh& mesh, const Framing& framing, int width, int height) {
    Raster raster(framing, width, height);
    for (std::size_t first = 0; first < mesh.indices.size(); first += 3) {
        const auto corner = [&](std::size_t number) { return mesh.vertices[mesh.indices[first + number]]; };
        raster.Fill({corner(0), corner(1), corner(2)});
    }
    raster.Ink();
    return std::move(raster.picture);
}

}  // namespace thicket
