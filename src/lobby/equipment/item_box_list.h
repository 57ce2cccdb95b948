// A scrolling list of item tiles, which are pooled and never destroyed.
#pragma once

#include <vector>

#include "lobby/equipment/item_box.h"
#include "platform/scene/template.h"

namespace thicket {

class CustomScrollView;

// Worn items first, then by falling grade, by slot and by falling level. Ties keep the order of their gain.
std::vector<EquipData> SortedInventory();

class ItemBoxList {
public:
    void Reset();  // Empty, and scrolled back to the start.
    ItemBox& Add(const EquipData& item);
    void ReturnToPool(ItemBox& box);
    ItemBox* Find(const EquipData& item) const;  // By instance code; null when it has no tile.

    // Set by the scene.
    Template<ItemBox> _baseItemBox;
    CustomScrollView* _scrollView = nullptr;
    SceneObject* _emptyHint = nullptr;

private:
    ItemBox& TakeFromPool();
    void GrowPool();

    std::vector<ItemBox*> _itemBoxList;
    std::vector<ItemBox*> _itemBoxPool;
};

}  // namespace thicket
