// Sums with currencies, cards and counters, which never wrap around.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace thicket {

// Stops at 0 and at the largest 32-bit value.
constexpr void AddCapped(int& held, std::int64_t amount) {
    held = static_cast<int>(std::clamp<std::int64_t>(held + amount, 0, std::numeric_limits<int>::max()));
}

// From 0 to 1. Where nothing is needed, it is all there.
constexpr float ShareReached(int held, int needed) {
    return needed > 0 ? std::clamp(static_cast<float>(held) / static_cast<float>(needed), 0.0f, 1.0f) : 1;
}

}  // namespace thicket
