/*
 * Compares names exactly, case included, so "overlay" gives Default and is covered by whatever is
 * in Foreground.
 */
#include "platform/render/sorting_layers.h"

namespace thicket {

SortingLayer SortingLayerNamed(std::string_view name) {
    if (name == "Background") return SortingLayer::Background;
    if (name == "Foreground") return SortingLayer::Foreground;
    if (name == "Overlay") return SortingLayer::Overlay;
    return SortingLayer::Default;
}

}  // namespace thicket
