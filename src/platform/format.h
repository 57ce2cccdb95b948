// Text formatting that is checked at compile time and reads the same under every system locale.
#pragma once

#include <fmt/core.h>

#include <string>
#include <utility>

namespace thicket {

template <class... Args>
using FormatText = fmt::format_string<Args...>;

template <class... Args>
std::string Format(FormatText<Args...> text, Args&&... args) {
    return fmt::format(text, std::forward<Args>(args)...);
}

}  // namespace thicket
