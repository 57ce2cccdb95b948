// Random numbers that are the same for the same seed on every machine.
#pragma once

#include <cstdint>
#include <iterator>

namespace thicket {

class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed) : _state(seed) {}

    int Range(int from, int below);     // `below` is left out; an empty range gives `from`.
    float Range(float from, float to);  // Both ends can come.

private:
    std::uint32_t Next();

    std::uint64_t _state;
};

// The game's generator. What only changes the picture uses one of its own, so that it cannot change a match.
namespace Random {

int Range(int from, int below);
float Range(float from, float to);

// Throws when there is nothing to pick.
template <class List>
decltype(auto) Pick(List& list) {
    return list.at(Range(0, static_cast<int>(std::size(list))));
}

}  // namespace Random
}  // namespace thicket
