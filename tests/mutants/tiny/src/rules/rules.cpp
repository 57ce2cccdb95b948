// Each line below takes exactly one fault, and the test catches only the one in Grow.
#include "rules/rules.h"

#include <type_traits>

namespace {
// Never used, so a fault here leaves the object file as it was.
template <typename T>
void Split(T& size) {
    size /= kStep;
}
}  // namespace

void Grow(int& size) {
    size += kStep;
}

void Shrink(int& size) {
    size -= kStep;
}

// A fault here does not compile.
std::enable_if_t<true> Rest() {}
