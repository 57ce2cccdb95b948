/*
 * Lays out a text when its request has changed, and paints it from the glyphs of an atlas. Paint
 * fetches the layout, settles on one pixel size for all its letters and draws the layers from back
 * to front: shadow, outline, face and caret. The letter layers share one Lettering and differ in
 * thickening, drop and colour.
 */
#include "platform/ui/text.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/brush.h"
#include "platform/ui/font.h"
#include "platform/ui/glyph_atlas.h"
#include "platform/ui/ui_rect.h"

namespace thicket {
namespace {

constexpr float kSizesPerDoubling = 3;
const Rect kCaret{{0.04f, -0.15f}, {0.11f, 0.85f}};  // In shares of the font size.

// Draws a laid-out text, layer by layer, from letters of one pixel size.
class Lettering {
public:
    Lettering(const Brush& brush, const TextLayout& layout) : _brush(brush), _layout(layout) {
        const float wanted = layout.fontSize * brush.PixelsPerUnit();
        const bool isExact = brush.IsSnapping() && wanted <= GlyphAtlas::kLargestPixelSize;
        // Text that zooms or moves in depth makes do with a few sizes, or it would flood the atlas.
        const float stepped = std::exp2(std::ceil(std::log2(wanted) * kSizesPerDoubling) / kSizesPerDoubling);
        // Steps round up, so glyphs are shrunk rather than enlarged until the atlas's largest size
        // is reached. A wanted size of 35 becomes 2 to the power of 16/3, about 40.3, and so 40
        // pixels.
        _pixelSize = std::clamp(RoundToInt(isExact ? wanted : stepped), 1, GlyphAtlas::kLargestPixelSize);
        // Exact text keeps one glyph pixel to one screen pixel. Stepped text is scaled back to its
        // font size: at size 20 with glyphs of 40 pixels, each pixel covers 0.5 units.
        _unitsPerPixel =
            isExact ? 1 / brush.PixelsPerUnit() : layout.fontSize / static_cast<float>(_pixelSize);
    }

    template <class ColorOf>
    void Draw(float outline, float drop, ColorOf colorOf) const {
        // Measured in units here, and divided by the units per pixel below because the atlas
        // thickens in pixels.
        const float thickening = outline + Font::kBoldening * _layout.fontSize;
        GlyphAtlas& atlas = GlyphAtlas::Current();
        for (const TextLayout::Letter& letter : _layout.letters) {
            const GlyphAtlas::Glyph& glyph = atlas.Find(letter.code, _pixelSize, thickening / _unitsPerPixel);
            // The layout has already set every pen, so skipping a letter moves no other.
            if (glyph.texture == nullptr) continue;
            const Vector2 pen = _brush.Snap(letter.pen - Vector2(0, drop));
            const Rect area{pen + glyph.area.min * _unitsPerPixel, pen + glyph.area.max * _unitsPerPixel};
            _brush.Draw(glyph.texture, area, glyph.uv, colorOf(letter));
        }
    }

private:
    const Brush& _brush;
    const TextLayout& _layout;
    int _pixelSize = 1;
    float _unitsPerPixel = 1;
};

}  // namespace

const TextLayout& Text::Layout() const {
    TextRequest request{text, GetRect().LocalRect(), fontSize, alignment, wraps, shrinksToFit, isRich};
    // Colours, outline and shadow are not in the request, so changing them keeps the layout. A new
    // field that affects the layout has to join the request, or the old layout stays.
    if (request != _request) {
        _layout = TextLayout::Of(request);
        _request = std::move(request);
    }
    return _layout;
}

void Text::Paint(const Brush& brush) const {
    // Turns away zero, infinite and NaN sizes before they reach the logarithm and the divisions.
    const bool hasSize = std::isnormal(fontSize * brush.PixelsPerUnit()) && fontSize > 0;
    if ((text.empty() && !showsCaret) || !hasSize) return;
    const TextLayout& layout = Layout();
    const Lettering lettering(brush, layout);
    // If a text of size 40 was laid out at 30 to fit, its outline, shadow and weight shrink by
    // 0.75 as well.
    const float shrink = layout.fontSize / fontSize;
    // The alphas are multiplied, so the edge fades with the text: 0.8 under a text at 0.5 gives
    // 0.4.
    const auto edge = [this](const auto&) { return outlineColor.WithAlpha(outlineColor.a * color.a); };
    if (shadowDepth > 0) lettering.Draw(outlineWidth * shrink, shadowDepth * shrink, edge);
    if (outlineWidth > 0) lettering.Draw(outlineWidth * shrink, 0, edge);
    lettering.Draw(weight * shrink, 0, [this](const TextLayout::Letter& letter) {
        return letter.color ? letter.color->WithAlpha(letter.color->a * color.a) : color;
    });
    if (showsCaret) {
        // At a font size of 100, the caret runs from 4 to 11 units right of the text's end, and
        // from 15 below it to 85 above.
        const Rect caret{layout.end + kCaret.min * layout.fontSize,
                         layout.end + kCaret.max * layout.fontSize};
        brush.Draw(nullptr, caret, Rect{}, color);
    }
}

}  // namespace thicket
