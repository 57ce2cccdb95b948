// What the standard library lacks for lists.
#pragma once

#include <algorithm>

namespace thicket {

template <class List, class Item>
bool Contains(const List& list, const Item& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

}  // namespace thicket
