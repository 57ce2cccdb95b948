/*
 * Splits a text asset into lines of words, which a reader then takes from the front. Each line
 * keeps the index of its next word: Word, the readers built on it and a successful Accept move it
 * on, while AtNumber and ExpectEnd only look. Bad input ends in Fail, which throws.
 */
#include "platform/storage/asset_lines.h"

#include <cmath>
#include <iterator>
#include <sstream>

#include "platform/fault.h"
#include "platform/parse.h"
#include "platform/storage/assets.h"

namespace thicket {

AssetLine::AssetLine(std::string place, std::vector<std::string> words)
    : _place(std::move(place)), _words(std::move(words)) {}

bool AssetLine::AtNumber() const {
    return !AtEnd() && ParseNumber<float>(_words[_next]);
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
    const auto number = ParseNumber<float>(word);
    if (!number || !std::isfinite(*number)) Fail(Format("\"{}\" is not a number", word));
    return *number;
}

// Both bounds are allowed themselves.
int AssetLine::WholeNumber(int least, int most) {
    const auto number = ParseNumber<int>(Word());
    if (number && *number >= least && *number <= most) return *number;
    Fail(Format("a whole number from {} to {} is expected", least, most));
}

Vector3 AssetLine::Triple() {
    // The braces matter: they fix the order of the three reads from left to right, which the
    // arguments of a call in parentheses would not.
    return Vector3{Number(), Number(), Number()};
}

Color AssetLine::HexColor() {
    const std::string word = Word();
    if (const auto color = ParseHexColor(word)) return *color;
    Fail(Format("\"{}\" is not a colour", word));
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
        // With no comment in the line, find gives npos and substr keeps all of it. A comment needs
        // no blank before it, as the cut comes before the split.
        std::istringstream content(line.substr(0, line.find("//")));
        std::vector<std::string> words(std::istream_iterator<std::string>(content), {});
        // Lines without words are left out but still counted, so that the number in an error
        // matches the file.
        if (!words.empty()) lines.emplace_back(Format("{}, line {}", asset, number), std::move(words));
    }
    return lines;
}

}  // namespace thicket
