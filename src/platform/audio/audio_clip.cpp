/*
 * Finds a recording's length by walking the chunks of its WAV file, without decoding a sample.
 * Load makes each clip through the asset cache, and the constructor turns a missing or unreadable
 * file into a FatalError.
 */
#include "platform/audio/audio_clip.h"

#include <cstdint>
#include <fstream>
#include <optional>

#include "platform/fault.h"
#include "platform/format.h"
#include "platform/storage/asset_cache.h"
#include "platform/storage/assets.h"

namespace thicket {
namespace {

constexpr int kByteRateOffset = 8;  // Within the format chunk.

std::string ReadTag(std::istream& file) {
    std::string tag(4, '\0');
    file.read(tag.data(), 4);
    return tag;
}

std::uint32_t ReadNumber(std::istream& file) {
    std::uint32_t number = 0;
    for (unsigned shift = 0; shift < 32; shift += 8) {
        // The lowest byte comes first: 44 AC 00 00 in hex is 44100. At the end of the file get()
        // yields no byte, which the caller notices by the stream's state.
        number |= (static_cast<unsigned>(file.get()) & 0xFFU) << shift;
    }
    return number;
}

// None unless it is a whole WAV file.
std::optional<float> ReadSeconds(std::istream& file, std::streamoff fileSize) {
    const std::string container = ReadTag(file);
    ReadNumber(file);
    if (container != "RIFF" || ReadTag(file) != "WAVE") return std::nullopt;

    for (std::uint32_t bytesPerSecond = 0;;) {
        const std::string tag = ReadTag(file);
        const std::uint32_t size = ReadNumber(file);
        const std::streamoff end = std::streamoff{file.tellg()} + size;
        // A chunk reaching past the end means a cut-off file. This is also what ends the loop when
        // no usable data chunk turns up.
        if (!file || end > fileSize) return std::nullopt;
        if (tag == "data" && bytesPerSecond > 0) {
            // 88200 bytes at 176400 per second last 0.5 s.
            return static_cast<float>(size) / static_cast<float>(bytesPerSecond);
        }
        if (tag == "fmt ") bytesPerSecond = ReadNumber(file.ignore(kByteRateOffset));
        // Chunks are padded to an even length, so one of 5 bytes takes up 6.
        file.seekg(end + size % 2);
    }
}

}  // namespace

const AudioClip* AudioClip::Load(std::string_view name) {
    return &CachedAsset<AudioClip>(name, [name] { return AudioClip(name); });
}

AudioClip::AudioClip(std::string_view name) : _name(name) {
    if (!Assets::Exists(Asset())) throw FatalError(Format("missing asset {}", Asset()));
    const std::filesystem::path path = Assets::PathOf(Asset());
    std::ifstream file(path, std::ios::binary);
    const auto seconds = ReadSeconds(file, static_cast<std::streamoff>(std::filesystem::file_size(path)));
    if (!seconds) throw FatalError(Format("malformed asset {}: it is not a whole WAV file", Asset()));
    _seconds = *seconds;
}

std::string AudioClip::Asset() const {
    return Format("sounds/{}.wav", _name);
}

}  // namespace thicket
