// A box on a grid, measured by names that are easily read one for another.
#pragma once

enum class Side { Left, Right };

struct Box {
    int width = 0;
    int height = 0;
};

int Cells(const char* column, int fallback = 0);
int Area(int width, int height);
int Edge(const Box& box, Side side);
int Tiles(int across, int down);
float Rounded(float value);
