/*
 * Lists items on tiles lent from a pool. A tile is free exactly when it holds no item, so PutAway,
 * which clears the item, is what gives it back. Tiles in _itemBoxList each hold one, and Find
 * relies on that. The hint for an empty list is updated with each change.
 */
#include "lobby/equipment/item_box_list.h"

#include <algorithm>
#include <tuple>

#include "core/function.h"
#include "data/player_manager.h"
#include "lobby/equipment/item_select_scene.h"
#include "lobby/widgets/custom_scroll_view.h"
#include "platform/ui/ui_rect.h"

namespace thicket {
namespace {

constexpr int kPoolGrowth = 6;

void PutAway(ItemBox& box) {
    box.SetActive(false);
    box.Initialize();
}

}  // namespace

std::vector<EquipData> SortedInventory() {
    const PlayerManager& player = PlayerManager::Instance();
    std::vector<EquipData> items = player.CopiedOwnEquipDataList();
    // The tuple is compared from left to right, smallest first. False sorts before true, hence the
    // negated test for worn items; class and level are negated to fall, so level 7 (-7) comes
    // before level 3 (-3).
    std::ranges::stable_sort(items, {}, [&](const EquipData& item) {
        return std::tuple(!player.IsEquipped(item.instanceCode), -static_cast<int>(item.itemClass), item.type,
                          -item.level);
    });
    return items;
}

void ItemBoxList::Reset() {
    for (ItemBox* box : _itemBoxList) PutAway(*box);
    _itemBoxList.clear();
    _emptyHint->SetActive(true);
    _scrollView->ResetScroll();
}

ItemBox& ItemBoxList::Add(const EquipData& item) {
    const ItemSelectScene& scene = *ItemSelectScene::Instance();
    ItemBox& box = TakeFromPool();
    box.SetItemBox(item, scene.GetIconOf(item), scene.GetBackgroundOf(item));
    box.SetActive(true);
    _itemBoxList.push_back(&box);
    _emptyHint->SetActive(false);
    return box;
}

void ItemBoxList::ReturnToPool(ItemBox& box) {
    PutAway(box);
    std::erase(_itemBoxList, &box);
    _emptyHint->SetActive(_itemBoxList.empty());
}

ItemBox* ItemBoxList::Find(const EquipData& item) const {
    const auto found = std::ranges::find_if(
        _itemBoxList, [&](const ItemBox* box) { return box->equipData->instanceCode == item.instanceCode; });
    return found == _itemBoxList.end() ? nullptr : *found;
}

ItemBox& ItemBoxList::TakeFromPool() {
    const auto free = std::ranges::find_if(_itemBoxPool, [](const ItemBox* box) { return !box->equipData; });
    // Kept as an index because GrowPool can move the vector's storage and spoil the iterator. With
    // 12 tiles all in use it is 12, the pool grows to 18, and tile 12 is the first new one.
    const auto index = static_cast<std::size_t>(free - _itemBoxPool.begin());
    if (index == _itemBoxPool.size()) GrowPool();
    return *_itemBoxPool[index];
}

void ItemBoxList::GrowPool() {
    for (int made = 0; made < kPoolGrowth; ++made) {
        ItemBox& box = Function::CreateCopiedObject(_baseItemBox.Name(), _baseItemBox,
                                                    _scrollView->content->Object(), true);
        PutAway(box);
        _itemBoxPool.push_back(&box);
    }
}

}  // namespace thicket
