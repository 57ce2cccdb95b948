#include "platform/render/gl/device_texture.h"

namespace thicket {
namespace {

// Smaller copies than this would blur a glyph into its neighbours.
constexpr int kSmallestLevel = 3;

void Premultiply(Pixels& pixels) {
    std::uint8_t* const end = pixels.bytes.data() + pixels.bytes.size();
    for (std::uint8_t* pixel = pixels.bytes.data(); pixel != end; pixel += 4) {
        for (int channel = 0; channel < 3; ++channel) {
            pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * pixel[3] + 127) / 255);
        }
    }
}

}  // namespace

void DeviceTexture::Bind() {
    glBindTexture(GL_TEXTURE_2D, _name);
    if (_revision != _texture.Revision()) Upload();
}

void DeviceTexture::Upload() {
    Pixels pixels = _texture.ReadPixels();
    Premultiply(pixels);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels.width, pixels.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.bytes.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kSmallestLevel);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glGenerateMipmap(GL_TEXTURE_2D);
    _revision = _texture.Revision();
}

}  // namespace thicket
