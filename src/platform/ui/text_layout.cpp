/*
 * Breaks a text into lines and gives its letters their pens within a rectangle, shrinking the font
 * until the block fits if asked to. The request is decoded once into letters with their tag
 * colors, and the lines are measured again at each font size tried. Advances and line widths are
 * in shares of the font size, so a new size alters only the limit they are held against. Lines are
 * spans into one vector of letters, which has to outlive them.
 */
#include "platform/ui/text_layout.h"

#include <algorithm>
#include <limits>
#include <span>

#include "platform/parse.h"
#include "platform/ui/font.h"
#include "platform/ui/utf8.h"

namespace thicket {
namespace {

// In shares of the font size.
constexpr float kLinePitch = 1.25f;
constexpr float kTopToBaseline = 0.85f;

constexpr float kShrinkStep = 0.95f;
// The size is tested after measuring, so the last one may fall just below this share: from 24 the
// floor is 8.4, and the 21st step ends at about 8.17.
constexpr float kSmallestShare = 0.35f;
constexpr float kUnlimited = std::numeric_limits<float>::infinity();

using Letter = TextLayout::Letter;

struct Line {
    std::span<Letter> letters;
    float width = 0;  // In shares of the font size.
};

// Takes <color=#RRGGBB> or <color=#RRGGBBAA> off the front.
std::optional<Color> TakeColorTag(std::u32string_view& text) {
    constexpr std::u32string_view kOpening = U"<color=#";
    if (!text.starts_with(kOpening)) return {};
    const std::size_t digitCount = text.substr(kOpening.size(), 9).find(U'>');
    if (digitCount == std::u32string_view::npos) return {};

    const auto color = ParseHexColor(Utf8::Encode(text.substr(kOpening.size(), digitCount)));
    if (color) text.remove_prefix(kOpening.size() + digitCount + 1);
    return color;
}

char32_t Showable(char32_t code) {
    if (code == U'\n' || Font::Current().HasGlyph(code)) return code;
    return code < U' ' ? U' ' : U'?';
}

std::vector<Letter> ReadLetters(const TextRequest& request) {
    constexpr std::u32string_view kClosing = U"</color>";
    const std::u32string codes = Utf8::Decode(request.text);
    std::vector<Letter> letters;
    // A stack whose bottom entry means no tag color. A closing tag thus brings back the enclosing
    // color, and one with nothing open is read as plain letters.
    std::vector<std::optional<Color>> colors{std::nullopt};
    for (std::u32string_view rest = codes; !rest.empty();) {
        if (const auto color = request.isRich ? TakeColorTag(rest) : std::nullopt) {
            colors.push_back(color);
        } else if (colors.size() > 1 && rest.starts_with(kClosing)) {
            colors.pop_back();
            rest.remove_prefix(kClosing.size());
        } else {
            letters.push_back({.code = Showable(rest.front()), .color = colors.back()});
            rest.remove_prefix(1);
        }
    }
    return letters;
}

// Ends at a newline, or at the last space that fits, or within a word that is longer than a whole line.
Line FirstLine(std::span<Letter> letters, float widthLimit) {
    Font& font = Font::Current();
    std::optional<Line> toLastSpace;
    float width = 0;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const Line soFar{letters.first(i), width};
        if (letters[i].code == U'\n') return soFar;
        if (letters[i].code == U' ') toLastSpace = soFar;
        width += font.Advance(letters[i].code);
        // Without i > 0, a letter wider than the limit would give an empty line for ever. With
        // advances of 1 and a limit of 3, "ab cd" goes over at c and returns "ab" with width 2.
        if (width > widthLimit && i > 0) return toLastSpace.value_or(soFar);
    }
    return {letters, width};
}

// Empty letters still give one empty line, which SizeOf relies on when it takes the widest.
std::vector<Line> BreakLines(std::span<Letter> letters, float widthLimit) {
    std::vector<Line> lines;
    while (true) {
        const Line& line = lines.emplace_back(FirstLine(letters, widthLimit));
        letters = letters.subspan(line.letters.size());
        if (letters.empty()) return lines;
        // The break swallows one space or newline, so a second space opens the next line, and a
        // text ending in a newline gets an empty last line.
        if (letters.front().code == U' ' || letters.front().code == U'\n') letters = letters.subspan(1);
    }
}

Vector2 SizeOf(const std::vector<Line>& lines, float fontSize) {
    const float width = std::ranges::max(lines, {}, &Line::width).width;
    return Vector2(width, 1 + kLinePitch * static_cast<float>(lines.size() - 1)) * fontSize;
}

// The letters that are not line breaks, each with its pen.
void PlaceLetters(TextLayout& layout, const std::vector<Line>& lines, const TextRequest& request) {
    Font& font = Font::Current();
    const Rect& area = request.area;
    const float top = area.min.y + (area.Height() - layout.size.y) * request.alignment.y + layout.size.y;
    // At size 20, three lines centered in a height from 0 to 100 are 70 high: top is 85 and the
    // baselines are 68, 43 and 18.
    float baseline = top - kTopToBaseline * layout.fontSize;
    for (const Line& line : lines) {
        layout.end = {area.min.x + (area.Width() - line.width * layout.fontSize) * request.alignment.x,
                      baseline};
        for (const Letter& letter : line.letters) {
            layout.letters.push_back({letter.code, letter.color, layout.end});
            layout.end.x += font.Advance(letter.code) * layout.fontSize;
        }
        baseline -= kLinePitch * layout.fontSize;
    }
}

}  // namespace

TextLayout TextLayout::Of(const TextRequest& request) {
    const auto limitOf = [](float side) { return side > 0 ? side : kUnlimited; };
    const Vector2 limit(limitOf(request.area.Width()), limitOf(request.area.Height()));
    std::vector<Letter> letters = ReadLetters(request);
    TextLayout layout{.fontSize = request.fontSize};
    std::vector<Line> lines;
    for (;; layout.fontSize *= kShrinkStep) {
        // A width of 240 allows 10 shares at size 24 and about 10.5 at 22.8, so smaller letters
        // may also need fewer lines.
        lines = BreakLines(letters, request.wraps ? limit.x / layout.fontSize : kUnlimited);
        layout.size = SizeOf(lines, layout.fontSize);
        const bool fits = layout.size.x <= limit.x && layout.size.y <= limit.y;
        if (fits || !request.shrinksToFit || layout.fontSize <= request.fontSize * kSmallestShare) break;
    }
    layout.lineCount = static_cast<int>(lines.size());
    PlaceLetters(layout, lines, request);
    return layout;
}

}  // namespace thicket
