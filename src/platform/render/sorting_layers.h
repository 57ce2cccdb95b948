// The order in which drawables cover one another.
#pragma once

#include <compare>
#include <string_view>

namespace thicket {

// From the back to the front.
enum class SortingLayer { Background, Default, Foreground, Overlay };

// By the names above; any other name gives Default.
SortingLayer SortingLayerNamed(std::string_view name);

struct SortingPlace {
    SortingLayer layer = SortingLayer::Default;
    int order = 0;

    auto operator<=>(const SortingPlace&) const = default;
};

}  // namespace thicket
