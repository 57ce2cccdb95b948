// The codes by which the tables name the values of an enum.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "core/enums.h"

namespace thicket {

template <class Enum>
struct TableCode {
    std::string_view code;
    Enum value;
};

template <class Enum, std::size_t Count>
std::optional<Enum> ValueOfCode(const TableCode<Enum> (&codes)[Count], std::string_view cell) {
    for (const auto& [code, value] : codes) {
        if (code == cell) return value;
    }
    return std::nullopt;
}

// The grades that gear comes in, from the lowest.
constexpr TableCode<ItemClass> kGearGradeCodes[] = {
    {"Normal", ItemClass::Normal},
    {"Magic", ItemClass::Magic},
    {"Rare", ItemClass::Rare},
    {"Epic", ItemClass::Epic},
};

}  // namespace thicket
