// A picture in memory. Its colours are multiplied by their alpha, so that they mix and shrink cleanly.
#pragma once

#include <filesystem>
#include <vector>

#include "platform/color.h"
#include "platform/math.h"

namespace thicket {

class Picture {
public:
    Picture(int width, int height);

    int Width() const { return _width; }
    int Height() const { return _height; }
    Vector2 Size() const { return {_width, _height}; }
    std::size_t IndexOf(int x, int y) const { return y * _width + x; }
    std::size_t PixelCount() const { return _pixels.size(); }
    Color& At(int x, int y) { return _pixels[IndexOf(x, y)]; }  // (0, 0) is the top left.
    Color At(int x, int y) const { return _pixels[IndexOf(x, y)]; }

    Picture Shrunk(int factor) const;
    void SavePng(const std::filesystem::path& file) const;

private:
    int _width;
    int _height;
    std::vector<Color> _pixels;
};

}  // namespace thicket
