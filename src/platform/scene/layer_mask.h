// Sets of layers. What the numbers 0 to 31 mean is the game's business.
#pragma once

#include <cstdint>

namespace thicket {

class LayerMask {
public:
    // Takes numbers, or the values of the game's own enum.
    template <class... Layers>
    static constexpr LayerMask Of(Layers... layers) {
        return LayerMask((0U | ... | (1U << static_cast<unsigned>(layers))));
    }
    static constexpr LayerMask All() { return LayerMask(~0U); }

    constexpr LayerMask() = default;
    constexpr bool Has(int layer) const { return ((_bits >> static_cast<unsigned>(layer)) & 1U) != 0; }
    constexpr bool IsEmpty() const { return _bits == 0; }
    constexpr LayerMask operator|(LayerMask other) const { return LayerMask(_bits | other._bits); }
    constexpr LayerMask operator~() const { return LayerMask(~_bits); }

private:
    explicit constexpr LayerMask(std::uint32_t bits) : _bits(bits) {}

    std::uint32_t _bits = 0;
};

}  // namespace thicket
