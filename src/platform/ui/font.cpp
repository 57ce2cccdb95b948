/*
 * Reads letters from the typeface through SDL_ttf and turns them into advances and coverage
 * images. An advance is measured once per letter at one large size and kept as a share of it,
 * while Render works at the pixel size asked for. Both use the same face and switch its size
 * through AtSize, so neither may count on the size the other left. Thickened needs only a finished
 * image.
 */
#include "platform/ui/font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/fault.h"
#include "platform/format.h"
#include "platform/math.h"
#include "platform/per_run.h"
#include "platform/storage/assets.h"

namespace thicket {
namespace {

constexpr std::string_view kFontAsset = "fonts/interface.ttf";
constexpr int kMeasuringSize = 512;
constexpr std::uint8_t kSolid = 255;

std::uint8_t CoverageAt(const GlyphImage& image, int x, int y) {
    const bool isInside = x >= 0 && y >= 0 && x < image.width && y < image.height;
    return isInside ? image.coverage[y * image.width + x] : 0;
}

// Any pixel around is nearer to one of the four solid neighbours, so solid pixels farther out
// cover what a full disc from here would.
bool IsDeepInside(const GlyphImage& image, int x, int y) {
    return std::min({CoverageAt(image, x - 1, y), CoverageAt(image, x + 1, y), CoverageAt(image, x, y - 1),
                     CoverageAt(image, x, y + 1)}) == kSolid;
}

// Needs `reach` pixels of room on every side of the centre, as the bounds are not checked here.
// Where discs overlap, the greater coverage stays; they do not add up.
void StampDisc(GlyphImage& image, int centerX, int centerY, int reach, float radius) {
    for (int y = -reach; y <= reach; ++y) {
        std::uint8_t* row = &image.coverage[(centerY + y) * image.width + centerX];
        for (int x = -reach; x <= reach; ++x) {
            if (row[x] == kSolid) continue;
            // With radius 3, the pixel 2 to the side is solid, the one at (2, 2) gets 43 of 255
            // and the one 3 to the side gets none.
            const float share = Clamp01(radius - std::sqrt(static_cast<float>(x * x + y * y)));
            row[x] = std::max(row[x], static_cast<std::uint8_t>(share * kSolid));
        }
    }
}

// The surface's palette indices are its coverage. Empty rows above and below are left out.
GlyphImage CoverageOf(const SDL_Surface& surface, int left, int top) {
    const auto row = [&](int y) {
        // Rows may be padded, so they lie a pitch apart, not a width.
        return static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
    };
    const auto isEmpty = [&](int y) { return std::count(row(y), row(y) + surface.w, 0) == surface.w; };
    int first = 0;
    int end = surface.h;
    while (first < end && isEmpty(first)) ++first;
    while (first < end && isEmpty(end - 1)) --end;

    // Each empty row dropped above lowers the top by one. A blank letter ends up with height 0 and
    // no coverage.
    GlyphImage image{.width = surface.w, .height = end - first, .left = left, .top = top - first};
    for (int y = first; y < end; ++y) image.coverage.insert(image.coverage.end(), row(y), row(y) + surface.w);
    return image;
}

}  // namespace

GlyphImage GlyphImage::Thickened(float radius) const {
    // Radius 1.5 gives reach 2, so a 10 by 12 image becomes 14 by 16.
    const int reach = static_cast<int>(std::ceil(radius));
    GlyphImage thick{width + 2 * reach, height + 2 * reach, left - reach, top + reach};
    thick.coverage.resize(static_cast<std::size_t>(thick.width) * thick.height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float share = static_cast<float>(CoverageAt(*this, x, y)) / kSolid;
            if (share > 0) {
                StampDisc(thick, x + reach, y + reach, IsDeepInside(*this, x, y) ? 0 : reach, radius + share);
            }
        }
    }
    return thick;
}

struct Font::Face {
    Face() : bytes(Assets::Read(kFontAsset)) {
        TTF_Init();
        // The font goes on reading from `bytes`, which must stay in place until the destructor has
        // closed it.
        font = TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, size);
        if (font == nullptr) {
            // The destructor does not run when the constructor throws.
            TTF_Quit();
            throw FatalError(Format("malformed asset {}: it is not a font", kFontAsset));
        }
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    }

    ~Face() {
        TTF_CloseFont(font);
        TTF_Quit();
    }

    TTF_Font* AtSize(int pixelSize) {
        if (std::exchange(size, pixelSize) != pixelSize) TTF_SetFontSize(font, pixelSize);
        return font;
    }

    std::string bytes;
    TTF_Font* font = nullptr;
    int size = kMeasuringSize;
};

Font& Font::Current() {
    return PerRun<Font>();
}

Font::Font() : _face(std::make_unique<Face>()) {}

Font::~Font() = default;

bool Font::HasGlyph(char32_t code) const {
    return TTF_GlyphIsProvided32(_face->font, code) != 0;
}

float Font::Advance(char32_t code) {
    const auto [entry, isNew] = _advances.try_emplace(code);
    if (isNew) {
        int advance = 0;
        TTF_GlyphMetrics32(_face->AtSize(kMeasuringSize), code, nullptr, nullptr, nullptr, nullptr, &advance);
        // Measuring whole pixels at 512 keeps the rounding small: an advance of 256 becomes 0.5,
        // plus 0.016 for the thicker strokes.
        entry->second = static_cast<float>(advance) / kMeasuringSize + kBoldening;
    }
    return entry->second;
}

GlyphImage Font::Render(char32_t code, int pixelSize) {
    TTF_Font* font = _face->AtSize(pixelSize);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        TTF_RenderGlyph32_Shaded(font, code, {255, 255, 255, 255}, {0, 0, 0, 255}), SDL_FreeSurface);
    if (!surface) return {};
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(font, code, &left, nullptr, nullptr, &top, nullptr);
    // A letter that begins 3 pixels right of the pen gives left 0, and one that begins 2 pixels
    // before it gives -2. The top is the ascent unless the letter rises higher.
    return CoverageOf(*surface, std::min(left, 0), std::max(top, TTF_FontAscent(font)));
}

}  // namespace thicket
