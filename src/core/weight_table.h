// Entries from which one is drawn at random, with a chance in proportion to its weight.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <numeric>
#include <optional>
#include <vector>

#include "platform/services/random.h"

namespace thicket {

template <class T>
class WeightTable {
public:
    void Add(T item, int weight) {
        _targetList.push_back(std::move(item));
        _weightList.push_back(weight);
    }

    // Stops at the ends of the 32-bit range.
    int TotalWeight() const {
        using Limits = std::numeric_limits<int>;
        const auto total = std::accumulate(_weightList.begin(), _weightList.end(), std::int64_t{0});
        return static_cast<int>(std::clamp<std::int64_t>(total, Limits::min(), Limits::max()));
    }

    // Leaves the entry in the table. None when no entry has any weight.
    std::optional<T> RandomPeek() const {
        if (_targetList.empty()) return std::nullopt;
        std::int64_t rest = Random::Range(0, TotalWeight());
        for (std::size_t i = 0; i < _targetList.size(); ++i) {
            if (rest >= 0 && rest < _weightList[i]) return _targetList[i];
            rest -= _weightList[i];
        }
        return std::nullopt;
    }

private:
    std::vector<T> _targetList;
    std::vector<int> _weightList;
};

}  // namespace thicket
