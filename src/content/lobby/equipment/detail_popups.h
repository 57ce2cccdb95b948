// The popups that describe an item and one of its options.
#pragma once

#include "content/ui/placement.h"

namespace thicket {

class EquipOptionPopup;
class EquipPopup;
class ItemSelectScene;

EquipPopup& AddEquipPopup(UiParent canvas, ItemSelectScene& screen);
EquipOptionPopup& AddOptionDetailPopup(UiParent canvas);

}  // namespace thicket
