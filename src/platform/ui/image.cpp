#include "platform/ui/image.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/brush.h"
#include "platform/ui/ui_rect.h"

namespace thicket {
namespace {

// The part of a texture between two shares of its width and height, counted from its bottom left.
Rect UvOf(Vector2 from, Vector2 to) {
    return {{from.x, 1 - from.y}, {to.x, 1 - to.y}};
}

Rect LeftPart(const Rect& area, float share) {
    return {area.min, {area.min.x + area.Width() * share, area.max.y}};
}

Rect FittedInto(const Rect& area, Vector2 size, Vector2 alignment) {
    const Vector2 fitted = size * std::min(area.Width() / size.x, area.Height() / size.y);
    const Vector2 corner = area.min + (area.Size() - fitted) * alignment;
    return {corner, corner + fitted};
}

// How much borders that add up to `needed` must shrink to fit.
float ShrinkToFit(float available, float needed) {
    return needed > available ? available / needed : 1;
}

// A bar keeps both of its round ends at every fill.
void PaintSliced(const Brush& brush, const Sprite& sprite, const Rect& whole, float share, Color color) {
    const SliceBorder border = sprite.Border();
    const Vector2 low(border.left, border.bottom);
    const Vector2 high(border.right, border.top);
    const Vector2 both = low + high;
    Rect area = LeftPart(whole, share);
    Vector2 scale(std::min(ShrinkToFit(whole.Width(), both.x), ShrinkToFit(whole.Height(), both.y)));

    // A sliver is lower as well as narrower, to stay within the round end of its track.
    const float narrowing = ShrinkToFit(area.Width(), both.x * scale.x);
    const float lowering = std::sqrt(narrowing * (2 - narrowing));
    area.min.y += low.y * scale.y * (1 - lowering);
    area.max.y -= high.y * scale.y * (1 - lowering);
    scale *= Vector2(narrowing, lowering);

    const std::array edges{area.min, area.min + low * scale, area.max - high * scale, area.max};
    const std::array shares{Vector2(0), low / sprite.Size(), 1.0f - high / sprite.Size(), Vector2(1)};
    for (std::size_t y = 0; y < 3; ++y) {
        for (std::size_t x = 0; x < 3; ++x) {
            brush.Draw(&sprite, Rect{{edges[x].x, edges[y].y}, {edges[x + 1].x, edges[y + 1].y}},
                       UvOf({shares[x].x, shares[y].y}, {shares[x + 1].x, shares[y + 1].y}), color);
        }
    }
}

// Where a ray from the middle leaves the unit square, by its share of a turn from the top to the left.
Vector2 RimPoint(float turn) {
    const Vector2 ray(-std::sin(Radians(360 * turn)), std::cos(Radians(360 * turn)));
    return 0.5f + 0.5f * ray / std::max(std::abs(ray.x), std::abs(ray.y));
}

// As the share falls, the picture is wiped away clockwise from the top.
void PaintRadial(const Brush& brush, const Sprite* sprite, const Rect& area, float share, Color color) {
    for (int quarter = 0; quarter < 4; ++quarter) {
        const auto rim = [&](float part) {
            return RimPoint(std::min(share, (static_cast<float>(quarter) + part) / 4));
        };
        if (share * 4 <= static_cast<float>(quarter)) return;
        std::array corners{Vector2(0.5f), rim(0), rim(0.5f), rim(1)};
        std::array uvs = corners;
        for (Vector2& corner : corners) corner = area.min + corner * area.Size();
        for (Vector2& uv : uvs) uv.y = 1 - uv.y;
        brush.Draw(sprite, corners, uvs, color);
    }
}

void PaintTiled(const Brush& brush, const Sprite& sprite, const Rect& area, Color color) {
    const Vector2 tile = sprite.Size();
    for (float top = area.max.y; top > area.min.y; top -= tile.y) {
        for (float left = area.min.x; left < area.max.x; left += tile.x) {
            const Vector2 size = glm::min(tile, {area.max.x - left, top - area.min.y});
            const Vector2 share = size / tile;
            brush.Draw(&sprite, Rect{{left, top - size.y}, {left + size.x, top}},
                       UvOf({0, 1 - share.y}, {share.x, 1}), color);
        }
    }
}

bool IsSliced(const Sprite& sprite) {
    const SliceBorder border = sprite.Border();
    return border.left + border.bottom + border.right + border.top > 0;
}

}  // namespace

void Image::SetNativeSize() {
    if (sprite != nullptr) GetRect().SetWholeSize(sprite->Size());
}

void Image::Paint(const Brush& brush) const {
    const Sprite* shown = brush.substitute != nullptr ? brush.substitute : sprite;
    const float share = fill == Fill::None ? 1 : Clamp01(fillAmount);
    if ((shown == nullptr && !isPlain) || !(share > 0)) return;

    Rect area = GetRect().LocalRect();
    if (area.Width() <= 0 || area.Height() <= 0) return;
    if (shown != nullptr && keepsAspect) area = FittedInto(area, shown->Size(), alignment);
    if (fill == Fill::Radial) {
        PaintRadial(brush, shown, area, share, color);
    } else if (shown != nullptr && isTiled) {
        PaintTiled(brush, *shown, area, color);
    } else if (shown != nullptr && IsSliced(*shown)) {
        PaintSliced(brush, *shown, area, share, color);
    } else {
        brush.Draw(shown, LeftPart(area, share), UvOf({0, 0}, {share, 1}), color);
    }
}

}  // namespace thicket
