// Stands for the pictures: it tiles a row and checks the count.
#include "rules/tiles.h"

int main() {
    return Tiles(10, 3) == 4 ? 0 : 1;
}
