/*
 * Draws from a 64-bit state that each draw moves on, so the order of calls decides what every
 * caller gets. The free functions share one generator per run, whose seed comes from the engine's
 * setup.
 */
#include "platform/services/random.h"

#include "platform/engine.h"
#include "platform/per_run.h"

namespace thicket {
namespace {

struct GameGenerator : RandomGenerator {
    GameGenerator() : RandomGenerator(Engine::Current().Setup().seed) {}
};

}  // namespace

int RandomGenerator::Range(int from, int below) {
    if (below <= from) return from;
    // Widened first, since the distance between two ints can overflow an int. The product's top
    // half scales the draw: in Range(2, 6), a draw of 0x80000000 times 4 shifts down to 2 and
    // gives 4.
    const auto span = static_cast<std::uint64_t>(std::int64_t{below} - from);
    return static_cast<int>(from + static_cast<std::int64_t>((Next() * span) >> 32U));
}

float RandomGenerator::Range(float from, float to) {
    // 24 bits, which a float holds exactly, so the fraction reaches 1 without rounding.
    constexpr std::uint32_t kSteps = (1U << 24U) - 1;
    return from + (to - from) * (static_cast<float>(Next() & kSteps) / kSteps);
}

// SplitMix64: neighbouring seeds give unrelated numbers from the first draw on.
std::uint32_t RandomGenerator::Next() {
    std::uint64_t mixed = _state += 0x9E3779B97F4A7C15U;
    mixed = (mixed ^ (mixed >> 30U)) * 0xBF58476D1CE4E5B9U;
    mixed = (mixed ^ (mixed >> 27U)) * 0x94D049BB133111EBU;
    return static_cast<std::uint32_t>(mixed >> 32U);
}

int Random::Range(int from, int below) {
    return PerRun<GameGenerator>().Range(from, below);
}

float Random::Range(float from, float to) {
    return PerRun<GameGenerator>().Range(from, to);
}

}  // namespace thicket
