/*
 * Takes a sprite's size and border once, at construction, but reads its pixels anew at each call,
 * at the density that suits the window. Revision is that density itself, so a resize that calls
 * for another one also marks earlier copies of the pixels as out of date.
 */
#include "platform/render/sprite.h"

#include <algorithm>
#include <cmath>

#include "platform/format.h"
#include "platform/render/png.h"
#include "platform/services/device.h"
#include "platform/storage/asset_cache.h"
#include "platform/storage/asset_lines.h"
#include "platform/storage/assets.h"

namespace thicket {
namespace {

constexpr int kHighestDensity = 3;
constexpr float kUnnoticedStretch = 1.05f;

struct Slices {
    Slices() {
        for (AssetLine& line : ReadAssetLines("sprites/slices.txt")) {
            const std::string name = line.Word();
            // Braces evaluate from left to right, so the file gives left, bottom, right, top.
            byName[name] = {line.Number(), line.Number(), line.Number(), line.Number()};
            line.ExpectEnd();
        }
    }

    std::map<std::string, SliceBorder> byName;
};

std::string AssetOf(std::string_view name, int density) {
    return Format("sprites/{}@{}.png", name, density);
}

int DensityForWindow() {
    // Allows 5% of stretching before going denser: 2.05 pixels a unit still gives 2, but 2.2 gives
    // 3.
    const float wanted = std::ceil(Screen::PixelsPerUnit() / kUnnoticedStretch);
    return std::clamp(static_cast<int>(wanted), 1, kHighestDensity);
}

}  // namespace

const Sprite* Sprite::Load(std::string_view name) {
    const auto read = [name] { return std::make_unique<Sprite>(std::string(name)); };
    return CachedAsset<std::unique_ptr<Sprite>>(name, read).get();
}

std::vector<std::string> Sprite::AllNames() {
    return Assets::List("sprites", "@1.png");
}

// At density 1 a pixel is a screen unit, so the image's size serves directly. A name without
// slices gets a border of zeros.
Sprite::Sprite(std::string name)
    : _name(std::move(name)),
      _size(Png::ReadSize(AssetOf(_name, 1))),
      _border(PerRun<Slices>().byName[_name]) {}

int Sprite::Revision() const {
    return DensityForWindow();
}

Pixels Sprite::ReadPixels() const {
    return Png::Read(AssetOf(_name, DensityForWindow()));
}

}  // namespace thicket
