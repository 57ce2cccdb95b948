// A texture on the drawing device. Its colours are multiplied by their alpha, so that filtering leaves no
// dark fringe round a shape.
#pragma once

#include <optional>

#include "platform/render/gl/gl_object.h"
#include "platform/render/texture.h"

namespace thicket {

class DeviceTexture {
public:
    explicit DeviceTexture(const Texture& texture) : _texture(texture) {}

    // Takes in the pixels first, if they have changed.
    void Bind();

private:
    void Upload();

    const Texture& _texture;
    GlTexture _name;
    std::optional<int> _revision;
};

}  // namespace thicket
