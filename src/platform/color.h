// A colour with straight alpha; each channel runs from 0 to 1.
#pragma once

#include <cstdint>

namespace thicket {

struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    // 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        // Takes one byte and scales it: for 0xFFEB04, shift 16 gives 255 / 255 = 1, shift 8 gives
        // 235 / 255, about 0.92, and shift 0 gives 4 / 255, about 0.016.
        const auto channel = [rgb](unsigned shift) {
            return static_cast<float>((rgb >> shift) & 0xFFU) / 255;
        };
        return {channel(16), channel(8), channel(0), alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
    // Scales alpha along with the rest; WithAlpha changes alpha alone.
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    // Sums are not clamped, so a channel may leave 0 to 1.
    constexpr Color operator+(Color other) const {
        return {r + other.r, g + other.g, b + other.b, a + other.a};
    }
    // Alpha is subtracted too: White minus Black has alpha 0.
    constexpr Color operator-(Color other) const { return *this + other * -1.0f; }
    bool operator==(const Color&) const = default;

    // Only declared here, because the type is still incomplete inside its own body.
    static const Color White, Black, Clear, Red, Green, Cyan, Yellow;
};

inline constexpr Color Color::White{1, 1, 1, 1};
inline constexpr Color Color::Black{0, 0, 0, 1};
inline constexpr Color Color::Clear{0, 0, 0, 0};
inline constexpr Color Color::Red{1, 0, 0, 1};
inline constexpr Color Color::Green{0, 1, 0, 1};
inline constexpr Color Color::Cyan{0, 1, 1, 1};
inline constexpr Color Color::Yellow = Color::Hex(0xFFEB04);

}  // namespace thicket
