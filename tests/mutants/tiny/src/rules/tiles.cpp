// A fault here can count for ever: no test program runs it, and the pictures hang on it.
#include "rules/tiles.h"

int Tiles(float width, float tile) {
    int count = 0;
    for (float left = 0; left < width; left += tile) count = count + 1;
    return count;
}
