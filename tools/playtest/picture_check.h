// Compares the tour's pictures with the references that the tests keep:
//
//     const PictureCheck check = CheckPictures("build/pictures/eng", "tests/pictures/eng");
//     if (!check.IsClean()) ...  // build/pictures/eng/differences/ shows each picture that differs
//
// Two pictures match when no more than a few pixels stand out. A pixel stands out when no pixel of the other
// picture within one pixel of its place comes within a small step of its colour, looked at both ways. So an
// edge drawn a pixel over, or a shade rounded another way, as another machine's software renderer may, still
// matches; a letter, a sprite, a bar or a wall missing, a colour gone wrong, or an element moved by two
// pixels or more does not.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/render/texture.h"

namespace thicket {

// How far apart two channels may be and still be the same colour, out of 255.
constexpr int kChannelTolerance = 32;
// How many pixels may stand out in a picture that matches its reference.
constexpr int kMostStandingOut = 12;

// The pixels of `picture` and `reference` that stand out, as a mask of 0 and 1 of the pictures' size; empty
// when their sizes differ.
std::vector<std::uint8_t> StandingOut(const Pixels& picture, const Pixels& reference);

// The three side by side: the picture, its reference, and the picture dimmed with what stands out lit.
Pixels SideBySide(const Pixels& picture, const Pixels& reference,
                  const std::vector<std::uint8_t>& standingOut);

struct PictureDifference {
    std::string name;     // Of the file.
    int standingOut = 0;  // Pixels; -1 when the sizes differ.
};

struct PictureCheck {
    int compared = 0;
    std::vector<PictureDifference> differing;
    std::vector<std::string> missing;     // References that the tour no longer takes.
    std::vector<std::string> unexpected;  // Pictures with no reference.

    bool IsClean() const { return differing.empty() && missing.empty() && unexpected.empty(); }
};

// Every PNG file in `pictures` against the one of the same name in `references`.
PictureCheck CheckPictures(const std::filesystem::path& pictures, const std::filesystem::path& references);

}  // namespace thicket
