/*
 * Keeps a letter's image for each pixel size and thickening and tells where it lies in a texture.
 * For a letter it does not know, Find has Font render it, thickens it if asked and adds it to the
 * newest page, or to a new one when that is full. A Glyph points at its page and Find returns a
 * reference into the map, so both hold only until Trim clears them together.
 */
#include "platform/ui/glyph_atlas.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "platform/per_run.h"
#include "platform/services/device.h"
#include "platform/ui/font.h"

namespace thicket {
namespace {

constexpr int kPageSize = 512;
constexpr int kGap = 2;  // Keeps filtering from reaching a neighbour.
constexpr float kThickeningStep = 0.125f;
constexpr float kMostThickening = 32;

}  // namespace

// Filled shelf by shelf from the top left.
class GlyphAtlas::Page final : public Texture {
public:
    int Revision() const override { return _revision; }
    Pixels ReadPixels() const override { return _pixels; }

    // White everywhere with alpha 0, so that filtering at a letter's edge mixes in no dark colour.
    Page() : _pixels{kPageSize, kPageSize, std::vector<std::uint8_t>(kPageSize * kPageSize * 4, 255)} {
        for (std::size_t alpha = 3; alpha < _pixels.bytes.size(); alpha += 4) _pixels.bytes[alpha] = 0;
    }

    std::optional<Glyph> Add(const GlyphImage& image) {
        // At x 480, a letter 40 wide would need 522 of the 512 pixels, so it starts the next
        // shelf.
        if (_x + image.width + kGap > kPageSize) {
            _x = kGap;
            _y += std::exchange(_shelfHeight, 0) + kGap;
        }
        // Even an empty page takes at most 508 pixels each way.
        if (_x + image.width + kGap > kPageSize || _y + image.height + kGap > kPageSize) return {};
        Copy(image);
        const Glyph glyph = Describe(image);
        _x += image.width + kGap;
        _shelfHeight = std::max(_shelfHeight, image.height);
        ++_revision;
        return glyph;
    }

private:
    void Copy(const GlyphImage& image) {
        auto coverage = image.coverage.begin();
        for (int y = _y; y < _y + image.height; ++y) {
            for (int x = _x; x < _x + image.width; ++x) {
                _pixels.bytes[(y * kPageSize + x) * 4 + 3] = *coverage++;
            }
        }
    }

    // With a pixel of the gap all round, so that a letter off the pixel grid keeps its soft edge.
    Glyph Describe(const GlyphImage& image) const {
        const Vector2 size(image.width + 2, image.height + 2);
        const Vector2 bottomLeft(image.left - 1, image.top - image.height - 1);
        // Rows count downward, so the bottom left has the greater y: a 10 by 12 letter at (2, 2)
        // runs from (1, 15) to (13, 1).
        const Vector2 texel(_x - 1, _y + image.height + 1);
        const float page = kPageSize;
        return {
            this, {bottomLeft, bottomLeft + size}, {texel / page, (texel + Vector2(size.x, -size.y)) / page}};
    }

    Pixels _pixels;
    int _x = kGap;
    int _y = kGap;
    int _shelfHeight = 0;
    int _revision = 0;
};

GlyphAtlas& GlyphAtlas::Current() {
    return PerRun<GlyphAtlas>();
}

GlyphAtlas::GlyphAtlas() = default;

GlyphAtlas::~GlyphAtlas() = default;

const GlyphAtlas::Glyph& GlyphAtlas::Find(char32_t code, int pixelSize, float thickening) {
    // Close thicknesses share an entry: 1.3 makes 10.4 steps, is rounded to 10 and drawn as 1.25.
    const int steps = RoundToInt(std::min(thickening, kMostThickening) / kThickeningStep);
    const auto [entry, isNew] = _glyphs.try_emplace({code, pixelSize, steps});
    if (!isNew) return entry->second;

    GlyphImage image = Font::Current().Render(code, pixelSize);
    // The blank entry stays in the map, so a space is not rendered again.
    if (image.coverage.empty()) return entry->second;
    if (steps > 0) image = image.Thickened(static_cast<float>(steps) * kThickeningStep);
    std::optional<Glyph> glyph = _pages.empty() ? std::nullopt : _pages.back()->Add(image);
    if (!glyph) glyph = _pages.emplace_back(std::make_unique<Page>())->Add(image);
    return entry->second = glyph.value_or(Glyph{});
}

void GlyphAtlas::Trim() {
    // At 1.5 pixels to a unit the density is 2, and the limit 48 pages.
    const auto density = static_cast<std::size_t>(std::ceil(Screen::PixelsPerUnit()));
    if (_pages.size() <= kMostPages * density) return;
    _glyphs.clear();
    _pages.clear();
}

}  // namespace thicket
