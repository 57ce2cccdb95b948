// The common ground of our line-based asset files: words between blanks, and comments after "//".
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/color.h"
#include "platform/format.h"
#include "platform/math.h"

namespace thicket {

// The words that may stand at some place, each with its meaning.
template <class T>
using Choices = std::initializer_list<std::pair<std::string_view, T>>;

// One line, read word by word. Whatever is not as asked is a FatalError that names the file and the line.
class AssetLine {
public:
    AssetLine(std::string place, std::vector<std::string> words);

    bool AtEnd() const { return _next == _words.size(); }
    bool AtNumber() const;
    bool Accept(std::string_view word);  // Takes the next word only if it is this one.
    std::string Word();
    float Number();
    int WholeNumber(int least, int most);
    Vector3 Triple();
    Color HexColor();  // RRGGBB or RRGGBBAA.
    void ExpectEnd() const;

    template <class T>
    std::optional<T> AcceptOneOf(Choices<T> choices);
    template <class T>
    T OneOf(Choices<T> choices, std::string_view kind);  // The kind names the choices in the error.

    [[noreturn]] void Fail(std::string_view problem) const;

private:
    std::string _place;
    std::vector<std::string> _words;
    std::size_t _next = 0;
};

// The asset's lines that hold at least one word.
std::vector<AssetLine> ReadAssetLines(std::string_view asset);

template <class T>
std::optional<T> AssetLine::AcceptOneOf(Choices<T> choices) {
    for (const auto& [word, meaning] : choices) {
        if (Accept(word)) return meaning;
    }
    return std::nullopt;
}

template <class T>
T AssetLine::OneOf(Choices<T> choices, std::string_view kind) {
    if (const auto meaning = AcceptOneOf(choices)) return *meaning;
    Fail(Format("\"{}\" is not a {}", Word(), kind));
}

}  // namespace thicket
