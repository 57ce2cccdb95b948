/*
 * Uploads a texture at full size and, on demand, at up to three halvings. Refresh drops all copies
 * when the revision changes, Bind picks a size, and Upload makes a missing copy from freshly read
 * pixels, so no pixels are kept here between calls.
 */
#include "platform/render/gl/device_texture.h"

#include <algorithm>

namespace thicket {
namespace {

// A little under 2, so a ratio just short of it still halves; after a halving the ratio is at
// least 0.95.
constexpr float kWorthHalving = 1.9f;

void Premultiply(Pixels& pixels) {
    std::uint8_t* const end = pixels.bytes.data() + pixels.bytes.size();
    for (std::uint8_t* pixel = pixels.bytes.data(); pixel != end; pixel += 4) {
        for (int channel = 0; channel < 3; ++channel) {
            // Adding 127 rounds to the nearest: 200 at alpha 128 gives (25600 + 127) / 255 = 100.
            pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * pixel[3] + 127) / 255);
        }
    }
}

// Averages blocks of 2x2 texels. Odd sizes round up, so 5 texels become 3, and the last block
// repeats the edge texel where at() clamps.
Pixels Halved(const Pixels& whole) {
    const auto at = [&whole](int x, int y) {
        const std::size_t row = std::min(y, whole.height - 1);
        return &whole.bytes[(row * whole.width + std::min(x, whole.width - 1)) * 4];
    };
    Pixels half{(whole.width + 1) / 2, (whole.height + 1) / 2};
    half.bytes.resize(std::size_t{4} * half.width * half.height);
    std::uint8_t* out = half.bytes.data();
    for (int y = 0; y < whole.height; y += 2) {
        for (int x = 0; x < whole.width; x += 2) {
            const std::uint8_t* const block[] = {at(x, y), at(x + 1, y), at(x, y + 1), at(x + 1, y + 1)};
            for (int channel = 0; channel < 4; ++channel) {
                const int sum = block[0][channel] + block[1][channel] + block[2][channel] + block[3][channel];
                *out++ = static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
    return half;
}

}  // namespace

void DeviceTexture::Refresh() {
    if (_revision == _texture.Revision()) return;
    // The halved copies go too, since they were made from the old pixels; Bind makes them again
    // when asked.
    for (std::optional<GlTexture>& copy : _byHalvings) copy.reset();
    Upload(0);
    _revision = _texture.Revision();
}

void DeviceTexture::Bind(float texelsPerPixel) {
    std::size_t halvings = 0;
    // A ratio of 4 halves twice, to 2 and then 1. The last copy is the limit, however large the
    // ratio.
    for (; texelsPerPixel >= kWorthHalving && halvings + 1 < _byHalvings.size(); ++halvings) {
        texelsPerPixel /= 2;
    }
    if (!_byHalvings[halvings]) Upload(halvings);
    glBindTexture(GL_TEXTURE_2D, *_byHalvings[halvings]);
}

void DeviceTexture::Upload(std::size_t halvings) {
    Pixels pixels = _texture.ReadPixels();
    // Set before any halving, because texture coordinates are turned into texels of the full size.
    _size = {pixels.width, pixels.height};
    // Must come before the halving, or the hidden colours of clear texels would bleed into the
    // averages.
    Premultiply(pixels);
    for (std::size_t done = 0; done < halvings; ++done) pixels = Halved(pixels);

    glBindTexture(GL_TEXTURE_2D, _byHalvings[halvings].emplace());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels.width, pixels.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.bytes.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The default filter reads mipmaps, and without them the texture would be incomplete and could
    // not be sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
}

}  // namespace thicket
