// Checks that a pile grows by one, and counts a row of cells without looking at them.
#include "rules/rules.h"
#include "rules/bounds.h"

int main() {
    int size = 1;
    Grow(size);
    Touch(2);
    Rest();
    return size == 2 ? 0 : 1;
}
