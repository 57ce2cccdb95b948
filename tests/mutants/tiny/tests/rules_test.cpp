// Checks that a pile grows by one.
#include "rules/rules.h"

int main() {
    int size = 1;
    Grow(size);
    Rest();
    return size == 2 ? 0 : 1;
}
