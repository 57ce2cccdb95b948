// A texture on the drawing device. Its colours are multiplied by their alpha, so that filtering leaves no
// dark fringe round a shape.
//
// Halved copies stand in for mipmaps, and are made only when needed: a software driver stalls for a tenth of
// a second over each shader that samples real ones.
#pragma once

#include <array>
#include <optional>

#include "platform/math.h"
#include "platform/render/gl/gl_object.h"
#include "platform/render/texture.h"

namespace thicket {

class DeviceTexture {
public:
    explicit DeviceTexture(const Texture& texture) : _texture(texture) {}

    // Takes in the pixels if they have changed. Comes before the other two.
    void Refresh();
    Vector2 Size() const { return _size; }

    // Binds the smallest copy that is still sharp where so many texels fall on one pixel.
    void Bind(float texelsPerPixel);

private:
    void Upload(std::size_t halvings);

    const Texture& _texture;
    std::array<std::optional<GlTexture>, 4> _byHalvings;
    std::optional<int> _revision;
    Vector2 _size;
};

}  // namespace thicket
