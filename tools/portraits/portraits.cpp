/*
 * Draws a sitter's card, token, figure and head. Each is rasterised from a mesh through one
 * helper, which turns screen units into the denser drawn pixels. The card and token then go
 * through a second pass that decides pixel by pixel between frame, bust and backdrop.
 */
#include "portraits/portraits.h"

#include <algorithm>
#include <cmath>

#include "portraits/rasteriser.h"

namespace thicket {
namespace {

constexpr Color kCream = Color::Hex(0xFFF4DC);
constexpr Color kSand = Color::Hex(0xF0D9A8);
constexpr Color kSun = Color::Hex(0xFFC933);
constexpr Color kOrange = Color::Hex(0xFF8A2B);
constexpr float kEdge = 3;
constexpr float kOutline = 2.2f;
constexpr float kRayCount = 10;

// A bust in a rounded frame. The measures are in screen units.
struct Frame {
    Vector2 size;
    float cornerRadius;
    float rimWidth;
    Color rimTop;
    Color rimBottom;
    Vector2 focus;  // On the sitter, as is the width that is shown.
    float shownWidth;
};

// The centre stays in the mesh's own units; only size, scale and outline grow with the density.
Picture Draw(const Mesh& mesh, Vector2 size, Vector2 center, float scale, float outline) {
    const glm::ivec2 pixels = glm::ivec2(size) * kDrawnDensity;
    return Rasterise(mesh, {center, scale * kDrawnDensity, outline * kDrawnDensity}, pixels.x, pixels.y);
}

Rect Bounds(const Mesh& mesh) {
    // Starts from a real vertex, so the mesh must have one; starting from 0 could stretch the
    // bounds to the origin.
    Rect bounds{mesh.vertices.front().position, mesh.vertices.front().position};
    for (const MeshVertex& vertex : mesh.vertices) {
        bounds.min = glm::min(bounds.min, Vector2(vertex.position));
        bounds.max = glm::max(bounds.max, Vector2(vertex.position));
    }
    return bounds;
}

float ScaleToFit(const Rect& bounds, Vector2 room) {
    return std::min(room.x / bounds.Width(), room.y / bounds.Height());
}

// How far inside the frame's outer edge a point lies, which is given from the middle.
float Inset(const Frame& frame, Vector2 point) {
    // Measured from the rectangle that joins the centres of the corners' arcs. On the card, the
    // middle gives -45 and -60, hence an inset of 60, the way to the nearer side. The square
    // corner at 60, 75 gives 15 and 15, hence about -6, which is outside the rounding.
    const Vector2 beyond = glm::abs(point) - (frame.size * 0.5f - frame.cornerRadius);
    return frame.cornerRadius - Length(glm::max(beyond, Vector2(0))) -
           std::min(std::max(beyond.x, beyond.y), 0.0f);
}

Color Sunburst(Color color, Vector2 point, float radius) {
    // The sine is positive over ten stretches of the circle, which makes ten rays with gaps as
    // wide.
    const bool isInRay = std::sin(std::atan2(point.y, point.x) * kRayCount) > 0;
    const Color glow = Lerp(color, kCream, 0.8f - 0.65f * Length(point) / radius);
    return isInRay ? Lerp(glow, Color::White, 0.18f) : glow;
}

Color FramedPixel(const Frame& frame, Vector2 point, Color bust, Color color) {
    const float inset = Inset(frame, point);
    const float rimEnd = kEdge + frame.rimWidth;
    // The bands run from the outside in, and each test relies on those before it. The card has ink
    // up to 3, rim up to 7, ink up to 8.5, and then the bust or the backdrop.
    if (inset < 0) return Color::Clear;
    if (inset < kEdge) return kInk;
    if (inset < rimEnd) return Lerp(frame.rimTop, frame.rimBottom, 0.5f + point.y / frame.size.y);
    if (inset < rimEnd + kEdge / 2) return kInk;
    return bust.a > 0 ? bust : Sunburst(color, point, frame.size.y * 0.6f);
}

Picture DrawFramed(const Sitter& sitter, const Frame& frame) {
    Picture picture = Draw(sitter.figure, frame.size, frame.focus, frame.size.x / frame.shownWidth, kOutline);
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            // Takes the pixel's centre, measured from the middle of the picture, back into screen
            // units.
            const Vector2 point = (Vector2(x, y) + 0.5f - picture.Size() * 0.5f) / float{kDrawnDensity};
            picture.At(x, y) = FramedPixel(frame, point, picture.At(x, y), sitter.color);
        }
    }
    return picture;
}

}  // namespace

Picture DrawCard(const Sitter& sitter) {
    return DrawFramed(sitter, {{120, 150}, 15, 4, kCream, kSand, {-0.03f, 1.03f}, 1.36f});
}

Picture DrawToken(const Sitter& sitter) {
    return DrawFramed(sitter, {{128, 128}, 64, 7, kSun, kOrange, {0, 1.1f}, 1.6f});
}

// All stand on the same line, and only those who would not fit are drawn smaller.
Picture DrawFigure(const Sitter& sitter) {
    constexpr float kUsualScale = 180;
    constexpr float kMargin = 6;
    const Vector2 size(280, 320);
    const Rect bounds = Bounds(sitter.figure);
    // The room is 268 by 308: a figure 1 wide and 2 tall would fit at 154 and is drawn at that,
    // while one 1.5 tall would fit at 205 and stays at 180.
    const float scale = std::min(kUsualScale, ScaleToFit(bounds, size - 2 * kMargin));
    // Puts the lowest vertex 154 units below the middle at any scale, which is the shared line.
    return Draw(sitter.figure, size, {bounds.Center().x, bounds.min.y + (size.y / 2 - kMargin) / scale},
                scale, kEdge);
}

Picture DrawHead(const Sitter& sitter) {
    const Vector2 size(64, 64);
    const Rect bounds = Bounds(sitter.head);
    // The margin of 3 on each side leaves room for the outline of 2.2.
    return Draw(sitter.head, size, bounds.Center(), ScaleToFit(bounds, size - 2 * kEdge), kOutline);
}

}  // namespace thicket
