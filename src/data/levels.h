// The level range that fighters, weapons and items share, and how a value grows with its level.
#pragma once

namespace thicket {

constexpr int kMaxLevel = 30;

constexpr bool IsValidLevel(int level) {
    return level >= 1 && level <= kMaxLevel;
}

template <class Number>
constexpr Number Levelled(Number value, Number perLevel, int level) {
    return value + perLevel * static_cast<Number>(level - 1);
}

}  // namespace thicket
