// The rows that say what a chest holds, on its box and in its confirmation.
#pragma once

#include <array>

#include "platform/scene/component.h"

namespace thicket {

class Image;
class Text;
struct ChestPurchaseDataArgs;

class BoxOptionSub final : public Component {
public:
    // Set by the scene.
    Image* optionImage = nullptr;
    Text* optionText = nullptr;
};

using ChestContentRows = std::array<BoxOptionSub*, 3>;  // Coins, items, cards.

// The row of something that the chest never holds is hidden.
void ShowChestContent(const ChestContentRows& rows, const ChestPurchaseDataArgs& chest);

}  // namespace thicket
