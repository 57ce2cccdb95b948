/*
 * Reads and writes PNG pictures through SDL_image, with pixels held as RGBA bytes. ReadSize takes
 * the size from the file's first bytes, while Read and ReadFile share Loaded, which returns
 * nothing on failure. Each caller then picks its error: FatalError for an asset, runtime_error for
 * any other file.
 */
#include "platform/render/png.h"

#include <SDL_image.h>

#include <fstream>
#include <optional>

#include "platform/fault.h"
#include "platform/format.h"
#include "platform/render/sdl_surface.h"
#include "platform/storage/assets.h"

namespace thicket {
namespace {

constexpr std::string_view kSignature = "\x89PNG\r\n\x1A\n";
// The signature takes 8 bytes, and the first chunk's length and type take 4 each, so the width
// starts at 16, the height at 20, and both end at 24.
constexpr std::size_t kWidthOffset = 16;
constexpr std::size_t kHeightOffset = 20;
constexpr std::size_t kHeaderLength = 24;

[[noreturn]] void FailToRead(std::string_view asset) {
    if (!Assets::Exists(asset)) throw FatalError(Format("missing asset {}", Assets::PathOf(asset).string()));
    throw FatalError(Format("malformed asset {}: it is not a whole PNG picture", asset));
}

std::uint32_t BigEndianAt(std::string_view bytes, std::size_t offset) {
    std::uint32_t value = 0;
    // A plain char may be signed, and a byte of 0x80 or more would then fill the upper bits with
    // ones. The bytes 00 00 01 40 give 320.
    for (const char byte : bytes.substr(offset, 4)) value = (value << 8U) | static_cast<std::uint8_t>(byte);
    return value;
}

// RGBA, row after row with no padding.
std::optional<Pixels> Loaded(const std::filesystem::path& file) {
    const SdlSurface stored(IMG_Load(file.c_str()), SDL_FreeSurface);
    if (!stored) return std::nullopt;
    // This format means the byte order R, G, B, A on any machine, whatever its endianness.
    const SdlSurface plain(SDL_ConvertSurfaceFormat(stored.get(), SDL_PIXELFORMAT_RGBA32, 0),
                           SDL_FreeSurface);
    if (!plain) return std::nullopt;
    const auto* bytes = static_cast<const std::uint8_t*>(plain->pixels);
    return Pixels{plain->w, plain->h, {bytes, bytes + std::ptrdiff_t{plain->pitch} * plain->h}};
}

}  // namespace

Vector2 Png::ReadSize(std::string_view asset) {
    std::string header(kHeaderLength, '\0');
    std::ifstream file(Assets::PathOf(asset), std::ios::binary);
    // A file of fewer than 24 bytes fails the read itself.
    if (!file.read(header.data(), kHeaderLength) || !header.starts_with(kSignature)) FailToRead(asset);
    return {BigEndianAt(header, kWidthOffset), BigEndianAt(header, kHeightOffset)};
}

Pixels Png::Read(std::string_view asset) {
    std::optional<Pixels> pixels = Loaded(Assets::PathOf(asset));
    if (!pixels) FailToRead(asset);
    return *std::move(pixels);
}

Pixels Png::ReadFile(const std::filesystem::path& file) {
    std::optional<Pixels> pixels = Loaded(file);
    if (!pixels) throw std::runtime_error(Format("Cannot read {} as a PNG picture", file.string()));
    return *std::move(pixels);
}

void Png::Write(const Pixels& pixels, const std::filesystem::path& file) {
    // A bare file name has no parent, and there is no folder to make.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    if (IMG_SavePNG(SurfaceOver(pixels).get(), file.c_str()) != 0) {
        throw std::runtime_error(Format("Cannot write {}: {}", file.string(), SDL_GetError()));
    }
}

}  // namespace thicket
