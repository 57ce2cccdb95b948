// Pictures in PNG files.
#pragma once

#include <filesystem>
#include <string_view>

#include "platform/math.h"
#include "platform/render/texture.h"

namespace thicket::Png {

// A missing or malformed asset is a FatalError.
Vector2 ReadSize(std::string_view asset);  // Decodes nothing.
Pixels Read(std::string_view asset);

// Any PNG file, made RGBA; throws when it cannot be read.
Pixels ReadFile(const std::filesystem::path& file);

// Makes the folder if need be, and throws when the file cannot be written.
void Write(const Pixels& pixels, const std::filesystem::path& file);

}  // namespace thicket::Png
