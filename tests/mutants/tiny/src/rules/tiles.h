// How many tiles of a width cover a row; only the pictures count them.
#pragma once

int Tiles(float width, float tile);
