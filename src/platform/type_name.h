// A class's own name as text, without its namespace.
#pragma once

#include <string>
#include <typeinfo>

namespace thicket {

std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
    return TypeName(typeid(T));
}

}  // namespace thicket
