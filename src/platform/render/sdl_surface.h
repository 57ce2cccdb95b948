// Pixels as SDL wants them. Private to the platform.
#pragma once

#include <SDL.h>

#include <memory>

#include "platform/render/texture.h"

namespace thicket {

using SdlSurface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Shares the bytes, so it is only to be read, and only while they last.
inline SdlSurface SurfaceOver(const Pixels& pixels) {
    return {SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.bytes.data()), pixels.width,
                                               pixels.height, 32, pixels.width * 4, SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface};
}

}  // namespace thicket
