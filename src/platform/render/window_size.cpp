#include "platform/render/window_size.h"

#include <charconv>

#include "platform/fault.h"
#include "platform/format.h"

namespace thicket {
namespace {

// Zero when the text is no whole number.
int WholeNumber(std::string_view text) {
    int number = 0;
    const char* end = text.data() + text.size();
    return std::from_chars(text.data(), end, number).ptr == end ? number : 0;
}

}  // namespace

Vector2 ParseWindowSize(std::string_view text) {
    glm::ivec2 size;
    if (const std::size_t cross = text.find('x'); cross != std::string_view::npos) {
        size = {WholeNumber(text.substr(0, cross)), WholeNumber(text.substr(cross + 1))};
    }
    if (size == glm::clamp(size, kLeastWindowSize, kGreatestWindowSize)) return size;
    throw FatalError(Format("bad size \"{}\": give WIDTHxHEIGHT, from {}x{} to {}x{}", text,
                            kLeastWindowSize.x, kLeastWindowSize.y, kGreatestWindowSize.x,
                            kGreatestWindowSize.y));
}

}  // namespace thicket
