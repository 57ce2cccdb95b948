/*
 * Both layouts are centred on zero, and a fan is a row whose spacing is an angle.
 */
#include "characters/weapons/spread.h"

namespace thicket {

std::vector<float> RowOffsets(int count, float spacing) {
    std::vector<float> offsets;
    if (count % 2 == 1) offsets.push_back(0);
    const float middle = static_cast<float>(count - 1) / 2;
    // Four shots spaced by 2 lie at -3, -1, 1 and 3. With an odd count the loop skips the middle,
    // which is already in.
    for (int i = 0; i < count; ++i) {
        const float place = static_cast<float>(i) - middle;
        if (place != 0) offsets.push_back(place * spacing);
    }
    return offsets;
}

std::vector<float> FanAngles(int count, float wholeAngle) {
    // The shots have one gap fewer than their count; a single shot would divide by zero.
    return RowOffsets(count, count > 1 ? wholeAngle / static_cast<float>(count - 1) : 0);
}

}  // namespace thicket
