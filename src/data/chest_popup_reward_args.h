// What one opened chest gave, on its way to the reward popup.
#pragma once

#include <string>
#include <vector>

namespace thicket {

struct ChestPopupRewardArgs {
    std::string ToString() const;

    std::string charCode;
    int cardCount = 0;
    std::vector<std::string> equipList;  // Item numbers.
    int coin = 0;
};

}  // namespace thicket
