// Rules whose names are easily read one for another: each kind of fault of names has a line here.
#include "rules/names.h"

#include <cmath>
#include <cstring>

int Cells(const char* column, int fallback) {
    return std::strcmp(column, "wide") == 0 ? 4 : fallback;
}

int Area(int width, int height) {
    return width * (height + 1);
}

int Edge(const Box& box, Side side) {
    const int wide = Cells("wide");
    const int tall = Cells("tall", 1);
    return side == Side::Left ? box.width + wide : box.height + tall;
}

int Tiles(int across, int down) {
    return Area(across, down);
}

float Rounded(float value) {
    return std::floor(value);
}
