// A fault here reads past the row's end: no test sees it, and the address sanitizer does.
#include "rules/bounds.h"

#include <vector>

int Touch(int count) {
    std::vector<int> cells(count, 1);
    volatile int sum = 0;
    for (int cell = 0; cell < count; ++cell) sum = sum + cells[cell];
    return count;
}
