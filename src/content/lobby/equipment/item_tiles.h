// The square pictures of items: alone, as a list's tiles, and in slots.
#pragma once

#include <string>
#include <string_view>

#include "content/ui/labels.h"
#include "lobby/equipment/equiped_item_box.h"
#include "lobby/equipment/item_box_list.h"

namespace thicket {

ItemFace AddItemFace(UiParent parent, std::string name, const Placement& placement);

// A hollow that starts empty, with a pale picture of what belongs in it.
EquipedItemBox& AddItemSlot(UiParent parent, std::string name, const Placement& placement,
                            std::string_view ghost = {});

// Makes a button of the slot.
void BindTap(EquipedItemBox& slot, void (EquipedItemBox::*handler)());

// A picture over a few lines of advice, in the middle of its parent.
SceneObject& AddHint(UiParent parent, std::string name, std::string_view icon, const Wording& heading,
                     const Wording& advice);

// A grid of tiles that fills the well. The hint shows while there are none.
ItemBoxList AddItemList(UiParent well, SceneObject& emptyHint);

}  // namespace thicket
