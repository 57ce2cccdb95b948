// The common ground of our line-based asset files: words between blanks, and comments after "//".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/color.h"
#include "platform/math.h"

namespace thicket {

// One line, read word by word. Whatever is not as asked is a FatalError that names the file and the line.
class AssetLine {
public:
    AssetLine(std::string place, std::vector<std::string> words);

    bool AtEnd() const { return _next == _words.size(); }
    bool AtNumber() const;
    bool Accept(std::string_view word);  // Takes the next word only if it is this one.
    std::string Word();
    float Number();
    Vector3 Triple();
    Color HexColor();  // RRGGBB or RRGGBBAA.
    void ExpectEnd() const;

    [[noreturn]] void Fail(std::string_view problem) const;

private:
    std::string _place;
    std::vector<std::string> _words;
    std::size_t _next = 0;
};

// The asset's lines that hold at least one word.
std::vector<AssetLine> ReadAssetLines(std::string_view asset);

}  // namespace thicket
