// synth SCORE WAV: renders a score to a 16-bit stereo WAV file.
#include <cmath>
#include <fstream>
#include <iostream>
#include <iterator>

#include "platform/storage/assets.h"
#include "synth/mixdown.h"
#include "synth/oscillator.h"

namespace thicket {

// The line reader asks for its file here. With no engine about, an asset's name is its path.
std::string Assets::Read(std::string_view asset) {
    std::ifstream file{std::string(asset)};
    if (!file) throw std::runtime_error("cannot read " + std::string(asset));
    return {std::istreambuf_iterator<char>(file), {}};
}

namespace synth {
namespace {

// Two channels of 2 bytes each.
constexpr int kBytesPerFrame = 4;

// Lowest byte first: 44100 in 4 bytes becomes 44 AC 00 00 in hexadecimal. A negative number keeps
// its two's complement, so -2 in 2 bytes is FE FF.
std::string LittleEndian(long number, int byteCount) {
    std::string bytes;
    for (int i = 0; i < byteCount; ++i) bytes += static_cast<char>(number >> (8 * i));
    return bytes;
}

std::string Chunk(const std::string& tag, const std::string& content) {
    // The length leaves out the tag and itself. RIFF wants a filler byte after odd content, but
    // the contents built here are all even.
    return tag + LittleEndian(std::ssize(content), 4) + content;
}

std::string AsWav(const Recording& recording) {
    const std::string plainSamples = LittleEndian(1, 2);
    const std::string format = plainSamples + LittleEndian(std::ssize(recording), 2) +
                               LittleEndian(kSampleRate, 4) +
                               LittleEndian(long{kSampleRate} * kBytesPerFrame, 4) +
                               LittleEndian(kBytesPerFrame, 2) + LittleEndian(16, 2);
    std::string samples;
    // Left and right alternate, so both tracks must be equally long. Samples have to stay within
    // -1 and 1 to fit 16 bits, which holds for a score's peak of up to 1; a sample of 0.5 becomes
    // 16384.
    for (std::size_t i = 0; i < recording[0].size(); ++i) {
        for (const Track& track : recording) samples += LittleEndian(std::lround(track[i] * 32767), 2);
    }
    return Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", samples));
}

void Render(const std::string& scorePath, const std::string& wavPath) {
    // Rendering comes first, so a faulty score leaves an earlier WAV file untouched.
    const std::string wav = AsWav(MixDown(ReadScore(scorePath)));
    std::ofstream file(wavPath, std::ios::binary);
    // Without the flush, a full disk could show up only in the destructor, which reports nothing.
    if (!(file << wav << std::flush)) throw std::runtime_error("cannot write " + wavPath);
}

}  // namespace
}  // namespace synth
}  // namespace thicket

int main(int argc, char** argv) {
    try {
        if (argc != 3) throw std::runtime_error("usage: synth SCORE WAV");
        thicket::synth::Render(argv[1], argv[2]);
    } catch (const std::exception& error) {
        std::cerr << "synth: " << error.what() << '\n';
        return 1;
    }
}
