// The letters that have been drawn lately, at the pixel sizes they were drawn in, packed into a few textures.
#pragma once

#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "platform/math.h"
#include "platform/render/texture.h"

namespace thicket {

class GlyphAtlas {
public:
    static constexpr int kLargestPixelSize = 288;  // Larger letters are magnified.
    static constexpr std::size_t kMostPages = 24;  // For each pixel to a screen unit.

    struct Glyph {
        const Texture* texture = nullptr;  // None for a blank.
        Rect area;                         // In pixels from the pen, with y up.
        Rect uv;
    };

    static GlyphAtlas& Current();

    GlyphAtlas();
    ~GlyphAtlas();

    // Thickened all round by that many pixels, which makes the letter's outline.
    const Glyph& Find(char32_t code, int pixelSize, float thickening);

    // Starts afresh when it has outgrown its limit. Only between frames, since quads point into it.
    void Trim();

private:
    class Page;

    std::map<std::tuple<char32_t, int, int>, Glyph> _glyphs;
    std::vector<std::unique_ptr<Page>> _pages;
};

}  // namespace thicket
