/*
 * Turns numbers into display text and splits lists, each function working from its arguments
 * alone.
 */
#include "core/functions/texts.h"

#include <cmath>

namespace thicket::Function {

std::string IntToDigitString(int value, int count) {
    // The padded width includes the minus sign, so -5 with count 2 gets width 3 and becomes "-05".
    const int signWidth = value < 0 ? 1 : 0;
    return Format("{:0{}}", value, count + signWidth);
}

std::string FloatToDigitString(float value, int count) {
    return Format("{:.{}f}", value, count);
}

float FloatToDigitFloat(float value, int count) {
    const double factor = std::pow(10, count);
    return static_cast<float>(std::round(value * factor) / factor);
}

std::string GetCharNumber(int value) {
    for (const auto& [unit, suffix] : {std::pair{1'000'000'000, 'G'}, {1'000'000, 'M'}, {1'000, 'K'}}) {
        // Integer division drops the rest: 1590 / 100 gives 15 tenths, so "1.5K", while 999 gives
        // 9 and stays plain.
        const int tenths = value / (unit / 10);
        if (std::abs(tenths) >= 10) return Format("{}{}", tenths / 10.0, suffix);
    }
    return std::to_string(value);
}

std::vector<std::string> GetStringList(std::string_view text) {
    // Starting with one item, empty text gives one empty string and "a|" gives two items.
    std::vector<std::string> items(1);
    for (const char letter : text) {
        if (letter == '|') {
            items.emplace_back();
        } else {
            items.back() += letter;
        }
    }
    return items;
}

}  // namespace thicket::Function
