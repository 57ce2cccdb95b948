// How a saved record describes itself, once for writing and reading: it has a kClassName, and a static
// Members() that gives a tuple of these in the order of the file.
#pragma once

#include <string_view>
#include <tuple>

namespace thicket {

template <class Record, class Field>
struct SavedMember {
    constexpr SavedMember(std::string_view memberName, Field Record::*memberField)
        : name(memberName), field(memberField) {}

    std::string_view name;
    Field Record::*field;
};

}  // namespace thicket
