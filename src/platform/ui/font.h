// The interface's one typeface, "fonts/interface.ttf".
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace thicket {

// How much of each pixel a letter covers; the top row comes first.
struct GlyphImage {
    GlyphImage Thickened(float radius) const;

    int width = 0;
    int height = 0;
    int left = 0;  // From the pen on the baseline to the top left corner, with y up.
    int top = 0;
    std::vector<std::uint8_t> coverage;
};

class Font {
public:
    // The typeface's bold is too slender for this game, so every stroke is drawn this share of the font size
    // thicker on each side. The advances leave room for it.
    static constexpr float kBoldening = 0.016f;

    static Font& Current();

    Font();
    ~Font();

    bool HasGlyph(char32_t code) const;

    // In shares of the font size, so that a text breaks at the same places at every resolution.
    float Advance(char32_t code);

    GlyphImage Render(char32_t code, int pixelSize);

private:
    struct Face;

    std::unique_ptr<Face> _face;
    std::unordered_map<char32_t, float> _advances;
};

}  // namespace thicket
