// The chosen fighter between its six slots.
#pragma once

#include "content/ui/placement.h"

namespace thicket {

class ItemEquipPage;
class ItemSelectScene;

ItemEquipPage& AddFighterPage(UiParent canvas, const Placement& placement, ItemSelectScene& screen);

}  // namespace thicket
