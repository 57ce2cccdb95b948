// Where the shots of a row or a fan lie: first the middle one, if there is one, then from left to right.
#pragma once

#include <vector>

namespace thicket {

std::vector<float> RowOffsets(int count, float spacing);
std::vector<float> FanAngles(int count, float wholeAngle);

}  // namespace thicket
