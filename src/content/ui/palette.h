// The game's colours.
#pragma once

#include "platform/color.h"

namespace thicket::Palette {

// Popups also use it for the dimmer behind the panel, at alpha 0.72.
inline constexpr Color kInk = Color::Hex(0x2B2140);  // Edges and outlines.
inline constexpr Color kPlum = Color::Hex(0x4A3B6B);
// Also the background of the video card, so a change here recolours that too.
inline constexpr Color kDusk = Color::Hex(0x6A5A94);
inline constexpr Color kLilac = Color::Hex(0xCFC3EE);  // Lesser text on plum.
// The video card sets its text in this, over kDusk with kInk outlines.
inline constexpr Color kCream = Color::Hex(0xFFF4DC);
inline constexpr Color kSand = Color::Hex(0xF0D9A8);
inline constexpr Color kLeaf = Color::Hex(0x6CC644);
inline constexpr Color kPine = Color::Hex(0x2F8F4E);
// The accent colour of the video card.
inline constexpr Color kSun = Color::Hex(0xFFC933);
inline constexpr Color kOrange = Color::Hex(0xFF8A2B);
inline constexpr Color kBerry = Color::Hex(0xF0485F);
inline constexpr Color kSky = Color::Hex(0x4DB8FF);
inline constexpr Color kMint = Color::Hex(0x16FED7);
inline constexpr Color kViolet = Color::Hex(0xA86BFF);

}  // namespace thicket::Palette
