// Currencies, cards and counters never wrap around.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace thicket {

// Stops at 0 and at the largest 32-bit value.
constexpr void AddCapped(int& held, std::int64_t amount) {
    held = static_cast<int>(std::clamp<std::int64_t>(held + amount, 0, std::numeric_limits<int>::max()));
}

}  // namespace thicket
