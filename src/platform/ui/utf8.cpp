/*
 * Converts between UTF-8 bytes and code points. Both directions consult kSmallestCode: decoding to
 * refuse sequences longer than their code needs, encoding to pick the shortest length.
 */
#include "platform/ui/utf8.h"

#include <array>
#include <bit>
#include <optional>

namespace thicket {
namespace {

// By the length of the sequence.
constexpr std::array<char32_t, 5> kSmallestCode{0, 0, 0x80, 0x800, 0x10000};
constexpr std::array<char32_t, 5> kLeadMark{0, 0, 0xC0, 0xE0, 0xF0};
constexpr char32_t kLargestCode = 0x10FFFF;

// Takes one sequence off the front, if a valid one stands there.
std::optional<char32_t> TakeCode(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const auto ones = static_cast<std::size_t>(std::countl_one(lead));
    const std::size_t length = ones == 0 ? 1 : ones;
    if (ones == 1 || length > 4 || length > text.size()) return {};
    // The leading ones give the length, and the mask keeps the bits after them: 0xEA has three, so
    // 0x0F leaves 0x0A.
    char32_t code = lead & (0x7FU >> ones);
    for (const char byte : text.substr(1, length - 1)) {
        if ((byte & 0xC0) != 0x80) return {};
        code = code << 6 | (byte & 0x3F);
    }
    const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
    // 0xC0 0x80 would spell zero in two bytes and is refused for being below 0x80.
    if (code < kSmallestCode[length] || code > kLargestCode || isSurrogate) return {};
    text.remove_prefix(length);
    return code;
}

}  // namespace

std::u32string Utf8::Decode(std::string_view text) {
    std::u32string codes;
    while (!text.empty()) {
        const std::optional<char32_t> code = TakeCode(text);
        // Only one byte is dropped, so a valid sequence right after a broken one is still read.
        if (!code) text.remove_prefix(1);
        codes += code.value_or(U'?');
    }
    return codes;
}

std::string Utf8::Encode(std::u32string_view codes) {
    std::string text;
    for (const char32_t code : codes) {
        std::size_t length = 4;
        while (code < kSmallestCode[length]) --length;
        // U+AC00 has length 3 and becomes 0xEA, 0xB0, 0x80.
        text += static_cast<char>(kLeadMark[length] | code >> (6 * (length - 1)));
        while (--length > 0) text += static_cast<char>(0x80 | (code >> (6 * (length - 1)) & 0x3F));
    }
    return text;
}

}  // namespace thicket
