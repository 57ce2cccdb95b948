// The popup in which an item is upgraded: the item and its prospects on the left, the spare gear on the
// right.
#pragma once

#include "content/ui/placement.h"

namespace thicket {

class ItemUpgradePopup;

ItemUpgradePopup& AddUpgradePopup(UiParent canvas);

}  // namespace thicket
