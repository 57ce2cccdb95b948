/*
 * Compares two folders of PNG files by name and sorts the names into differing, missing and
 * unexpected. Pixels are not matched one to one: a pixel stands out only if its colour is not
 * found close by in the other picture, so a shift of one pixel is forgiven. A pair counts as
 * differing when more than kMostStandingOut pixels stand out, and a picture of the two with their
 * difference is then written.
 */
#include "playtest/picture_check.h"

#include <algorithm>
#include <set>

#include "platform/render/png.h"

namespace thicket {
namespace {

constexpr int kChannels = 4;
constexpr int kShownChannels = 3;    // The tour's pictures are opaque: alpha is never compared.
constexpr std::uint8_t kDimmed = 3;  // The difference's backdrop is the picture at a third of its brightness.

const std::filesystem::path kDifferencesFolder = "differences";

bool SameColour(const std::uint8_t* one, const std::uint8_t* other) {
    for (int channel = 0; channel < kShownChannels; ++channel) {
        // The bytes are widened to int before the subtraction, so it can go below zero. A
        // difference equal to the tolerance still passes.
        if (std::abs(one[channel] - other[channel]) > kChannelTolerance) return false;
    }
    return true;
}

// Whether some pixel of `other` next to (x, y), or at it, has the colour of `picture`'s pixel there.
bool HasNear(const Pixels& picture, const Pixels& other, int x, int y) {
    const std::uint8_t* colour = &picture.bytes[(std::size_t(y) * picture.width + x) * kChannels];
    // Looks at up to nine pixels; at an edge or corner the square is clipped to the picture.
    for (int nearY = std::max(0, y - 1); nearY <= std::min(other.height - 1, y + 1); ++nearY) {
        for (int nearX = std::max(0, x - 1); nearX <= std::min(other.width - 1, x + 1); ++nearX) {
            if (SameColour(colour, &other.bytes[(std::size_t(nearY) * other.width + nearX) * kChannels])) {
                return true;
            }
        }
    }
    return false;
}

std::set<std::string> PngNames(const std::filesystem::path& folder) {
    std::set<std::string> names;
    // A folder that does not exist counts as empty, so with no references every picture is
    // unexpected.
    if (!std::filesystem::is_directory(folder)) return names;
    // Does not go into subfolders, so the pictures in "differences" are never taken for pictures
    // of the tour.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == ".png") {
            names.insert(entry.path().filename().string());
        }
    }
    return names;
}

// Writes the three side by side when the pictures differ.
void Compare(const std::filesystem::path& pictures, const std::filesystem::path& references,
             const std::string& name, PictureCheck& check) {
    ++check.compared;
    const Pixels picture = Png::ReadFile(pictures / name);
    const Pixels reference = Png::ReadFile(references / name);
    // The width matters even when the bytes agree: 2 x 8 and 4 x 4 pixels of one colour have the
    // same bytes. Equal pictures skip the slow search.
    if (picture.bytes == reference.bytes && picture.width == reference.width) return;
    const std::vector<std::uint8_t> standingOut = StandingOut(picture, reference);
    // An empty mask means that the sizes differ. There is no count to give then, and no picture is
    // drawn.
    if (standingOut.empty()) {
        check.differing.push_back({name, -1});
        return;
    }
    const auto count = static_cast<int>(std::ranges::count(standingOut, 1));
    if (count <= kMostStandingOut) return;
    check.differing.push_back({name, count});
    Png::Write(SideBySide(picture, reference, standingOut), pictures / kDifferencesFolder / name);
}

}  // namespace

// One byte per pixel, row by row, 1 where the pixel stands out.
std::vector<std::uint8_t> StandingOut(const Pixels& picture, const Pixels& reference) {
    if (picture.width != reference.width || picture.height != reference.height) return {};
    std::vector<std::uint8_t> mask(std::size_t(picture.width) * picture.height);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            // Both directions are needed. A dot that only the reference has goes unnoticed from
            // the picture's side, since the plain colour there is also found beside the dot; only
            // the search from the reference finds it.
            const bool stands = !HasNear(picture, reference, x, y) || !HasNear(reference, picture, x, y);
            mask[std::size_t(y) * picture.width + x] = stands ? 1 : 0;
        }
    }
    return mask;
}

// Both pictures must have the same size and the mask one entry per pixel, as all three are read
// with the same index.
Pixels SideBySide(const Pixels& picture, const Pixels& reference,
                  const std::vector<std::uint8_t>& standingOut) {
    const int width = picture.width;
    Pixels shown{width * 3, picture.height,
                 std::vector<std::uint8_t>(std::size_t(width) * 3 * picture.height * kChannels)};
    constexpr std::array<std::uint8_t, kChannels> kLit{255, 0, 255, 255};
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::size_t from = (std::size_t(y) * width + x) * kChannels;
            // The three panels share each row: at a width of 1280, pixel x goes to x, to x + 1280
            // and to x + 2560.
            std::uint8_t* row = &shown.bytes[std::size_t(y) * shown.width * kChannels];
            std::copy_n(&picture.bytes[from], kChannels, row + std::size_t(x) * kChannels);
            std::copy_n(&reference.bytes[from], kChannels, row + std::size_t(width + x) * kChannels);
            std::uint8_t* difference = row + std::size_t(2 * width + x) * kChannels;
            if (standingOut[std::size_t(y) * width + x] != 0) {
                std::ranges::copy(kLit, difference);
                continue;
            }
            for (int channel = 0; channel < kShownChannels; ++channel) {
                // A channel of 240 becomes 80, dark enough for the lit pixels to show. Alpha is
                // set apart to 255, or the backdrop would turn transparent.
                difference[channel] = picture.bytes[from + channel] / kDimmed;
            }
            difference[kShownChannels] = 255;
        }
    }
    return shown;
}

PictureCheck CheckPictures(const std::filesystem::path& pictures, const std::filesystem::path& references) {
    // Clears what an earlier comparison drew, so the folder holds only differences from this one.
    std::filesystem::remove_all(pictures / kDifferencesFolder);
    const std::set<std::string> taken = PngNames(pictures);
    const std::set<std::string> kept = PngNames(references);
    PictureCheck check;
    for (const std::string& name : taken) {
        if (kept.contains(name)) {
            Compare(pictures, references, name, check);
        } else {
            check.unexpected.push_back(name);
        }
    }
    // Needs both inputs sorted, which std::set ensures. What remains are references with no
    // picture of that name.
    std::ranges::set_difference(kept, taken, std::back_inserter(check.missing));
    return check;
}

}  // namespace thicket
