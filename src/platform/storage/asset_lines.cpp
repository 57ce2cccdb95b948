#include "platform/storage/asset_lines.h"

#include <charconv>
#include <cmath>
#include <iterator>
#include <sstream>

#include "platform/fault.h"
#include "platform/format.h"
#include "platform/storage/assets.h"

namespace thicket {
namespace {

template <class T, class... Base>
bool ParseWhole(std::string_view word, T& value, Base... base) {
    const char* end = word.data() + word.size();
    const auto result = std::from_chars(word.data(), end, value, base...);
    return result.ec == std::errc() && result.ptr == end;
}

}  // namespace

AssetLine::AssetLine(std::string place, std::vector<std::string> words)
    : _place(std::move(place)), _words(std::move(words)) {}

bool AssetLine::AtNumber() const {
    float value = 0;
    return !AtEnd() && ParseWhole(_words[_next], value);
}

bool AssetLine::Accept(std::string_view word) {
    if (AtEnd() || _words[_next] != word) return false;
    ++_next;
    return true;
}

std::string AssetLine::Word() {
    if (AtEnd()) Fail("the line ends too early");
    return _words[_next++];
}

float AssetLine::Number() {
    const std::string word = Word();
    float value = 0;
    if (!ParseWhole(word, value) || !std::isfinite(value)) Fail(Format("\"{}\" is not a number", word));
    return value;
}

Vector3 AssetLine::Triple() {
    return Vector3{Number(), Number(), Number()};
}

Color AssetLine::HexColor() {
    const std::string word = Word();
    std::uint32_t value = 0;
    if ((word.size() != 6 && word.size() != 8) || !ParseWhole(word, value, 16)) {
        Fail(Format("\"{}\" is not a colour", word));
    }
    return word.size() == 6 ? Color::Hex(value)
                            : Color::Hex(value >> 8U, static_cast<float>(value & 0xFFU) / 255);
}

void AssetLine::ExpectEnd() const {
    if (!AtEnd()) Fail(Format("\"{}\" is not expected here", _words[_next]));
}

void AssetLine::Fail(std::string_view problem) const {
    throw FatalError(Format("malformed asset {}: {}", _place, problem));
}

std::vector<AssetLine> ReadAssetLines(std::string_view asset) {
    std::vector<AssetLine> lines;
    std::istringstream text(Assets::Read(asset));
    std::string line;
    for (int number = 1; std::getline(text, line); ++number) {
        std::istringstream content(line.substr(0, line.find("//")));
        std::vector<std::string> words(std::istream_iterator<std::string>(content), {});
        if (!words.empty()) lines.emplace_back(Format("{}, line {}", asset, number), std::move(words));
    }
    return lines;
}

}  // namespace thicket
