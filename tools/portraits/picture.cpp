/*
 * Shrinks a picture by averaging square blocks of pixels, and writes one out as a PNG. The stored
 * colours can be summed as they are, and their alpha is divided out only on the way to the file.
 */
#include "portraits/picture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>
#include <stdexcept>

#include "platform/format.h"

namespace thicket {

Picture::Picture(int width, int height)
    : _width(width), _height(height), _pixels(static_cast<std::size_t>(width) * height, Color::Clear) {}

// Both sides must be multiples of the factor, or the last pixels would fall outside the smaller
// picture.
Picture Picture::Shrunk(int factor) const {
    Picture shrunk(_width / factor, _height / factor);
    const float share = 1 / static_cast<float>(factor * factor);
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            Color& sum = shrunk.At(x / factor, y / factor);
            sum = sum + At(x, y) * share;
        }
    }
    return shrunk;
}

void Picture::SavePng(const std::filesystem::path& file) const {
    std::vector<Uint8> bytes;
    for (const Color& pixel : _pixels) {
        // Half-clear red, held as 0.5 with alpha 0.5, goes out as full red. Clear pixels are set
        // apart to avoid dividing by 0.
        const Color straight = pixel.a > 0 ? (pixel * (1 / pixel.a)).WithAlpha(pixel.a) : Color::Clear;
        for (const float channel : {straight.r, straight.g, straight.b, straight.a}) {
            bytes.push_back(static_cast<Uint8>(RoundToInt(Clamp01(channel) * 255)));
        }
    }
    // The surface borrows the bytes without copying them, so they must outlive it.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(bytes.data(), _width, _height, 32, _width * 4,
                                           SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error(Format("cannot write {}: {}", file.string(), SDL_GetError()));
    }
}

}  // namespace thicket
