/*
 * Runs the upgrade of one target item, from the choice of materials to the payment. SetUpgradeData
 * comes first, since the offer and the list are worked out from the target that it stores. Touches
 * then move items between the list and the slots, and each move shows a new offer. The slots are
 * the sole record of the materials, so count, experience and price are read from them afresh.
 * After a paid upgrade the raised item goes back through SetUpgradeData.
 */
#include "lobby/equipment/item_upgrade_popup.h"

#include <algorithm>

#include "data/amounts.h"
#include "data/data_controller.h"
#include "data/levels.h"
#include "data/player_manager.h"
#include "lobby/equipment/item_select_scene.h"
#include "lobby/equipment/item_stats.h"
#include "platform/lists.h"
#include "platform/services/log.h"

namespace thicket {
namespace {

// Three materials cost 150 gold, whatever their class or level.
constexpr int kGoldPerMaterial = 50;

// Serves both sides of a feeding: needExp is read for the target and returnExp for a material.
WPLArgs LevelupArgsOf(const EquipData& item) {
    return DataController::Instance().GetItemLevelupArgs(item.itemClass, item.level);
}

// The item's tile on the screen behind the popup.
void MarkTile(const EquipData& item, void (ItemBox::*mark)(bool), bool isOn) {
    if (ItemBox* tile = ItemSelectScene::Instance()->FindItemBox(item)) (tile->*mark)(isOn);
}

}  // namespace

// For gear the slots are not emptied here, so they must be empty already; Feed and the close
// button both see to that.
void ItemUpgradePopup::SetUpgradeData(const EquipData& data) {
    _curEquipData = data;
    Log::Info("SUD: {}", data.number);
    FillList();
    MarkTile(data, &ItemBox::SetSelected, true);
    if (IsWeapon(data.type)) {
        _currentUpgradeTargetBox->SetEquipDataForWPs(data, data.type);
        ClearUpList();  // A weapon takes no materials.
    } else {
        _currentUpgradeTargetBox->SetEquipData(data);
    }
    _gearOnly->SetActive(!IsWeapon(data.type));
    _weaponOnly->SetActive(IsWeapon(data.type));
    ShowOffer();
}

// The noted hidden tiles belong to the list being reset, so both are emptied together. The target
// and equipped items are left out and so cannot be fed.
void ItemUpgradePopup::FillList() {
    _list.Reset();
    _deleteItemBoxList.clear();
    for (const EquipData& item : SortedInventory()) {
        const bool isTarget = item.instanceCode == _curEquipData->instanceCode;
        if (isTarget || PlayerManager::Instance().IsEquipped(item.instanceCode)) continue;
        _list.Add(item).OnBoxTouchBEventListener.Add([this](const EquipData& data) { OnTouchItemBox(data); });
    }
}

void ItemUpgradePopup::ClearCurrentData() {
    if (_curEquipData) MarkTile(*_curEquipData, &ItemBox::SetSelected, false);
    _curEquipData.reset();
}

// The popup's own list keeps its hidden tiles until FillList builds it again.
void ItemUpgradePopup::ClearUpList() {
    SetMaterials({});
}

// Neither clearing step shows an offer, which could not be worked out once the target is gone.
void ItemUpgradePopup::OnTouchCloseButton() {
    ClearCurrentData();
    ClearUpList();
    ItemSelectScene::Instance()->SortByGradeMain();
    PopupBase::OnTouchCloseButton();
}

// Returns copies, so the result outlives the clearing of the slots.
std::vector<EquipData> ItemUpgradePopup::Materials() const {
    std::vector<EquipData> materials;
    for (const EquipedItemBox* slot : _upgradeDeleteBoxList) {
        if (!slot->IsEmpty()) materials.push_back(*slot->equipData);
    }
    return materials;
}

// They fill the slots from the first, without a gap.
void ItemUpgradePopup::SetMaterials(const std::vector<EquipData>& materials) {
    // The old marks go first, because the slots that name their items are emptied on the next
    // line.
    for (const EquipData& item : Materials()) MarkTile(item, &ItemBox::SetUpped, false);
    for (EquipedItemBox* slot : _upgradeDeleteBoxList) slot->ClearBox();
    for (std::size_t i = 0; i < materials.size(); ++i) {
        // The index is not checked, so callers must not pass more items than there are slots;
        // PushInBox refuses once they are full.
        _upgradeDeleteBoxList[i]->SetEquipData(materials[i]);
        MarkTile(materials[i], &ItemBox::SetUpped, true);
    }
}

void ItemUpgradePopup::OnTouchItemBox(const EquipData& data) {
    ItemBox* tile = _list.Find(data);
    // A noted tile means that its item is already a material, so this touch takes it back.
    // Otherwise the tile is hidden only after a slot has accepted the item.
    if (Contains(_deleteItemBoxList, tile)) {
        PopInBox(data);
    } else if (tile != nullptr && PushInBox(data)) {
        tile->SetActive(false);
        _deleteItemBoxList.push_back(tile);
    }
}

bool ItemUpgradePopup::PushInBox(const EquipData& data) {
    Log::Info("PU: {}", data.number);
    std::vector<EquipData> materials = Materials();
    if (IsWeapon(_curEquipData->type) || materials.size() == _upgradeDeleteBoxList.size()) return false;
    materials.push_back(data);
    SetMaterials(materials);
    ShowOffer();
    return true;
}

void ItemUpgradePopup::PopInBox(const EquipData& data) {
    ItemBox* tile = _list.Find(data);
    // A tile that was never noted, or not found, erases nothing and is not touched.
    if (std::erase(_deleteItemBoxList, tile) > 0) tile->SetActive(true);

    std::vector<EquipData> materials = Materials();
    std::erase_if(materials, [&](const EquipData& item) { return item.instanceCode == data.instanceCode; });
    SetMaterials(materials);  // From here on `data` may be gone, since a slot passes its own item.
    ShowOffer();
}

int ItemUpgradePopup::TotalExp() const {
    int total = 0;
    for (const EquipData& material : Materials()) total += LevelupArgsOf(material).returnExp;
    return total;
}

// Every level that one feeding gains costs the experience of the level that it starts from.
ItemUpgradePopup::Offer ItemUpgradePopup::CurrentOffer() const {
    const EquipData& target = *_curEquipData;
    if (IsWeapon(target.type)) {
        // The price also stands as the needed experience, so the popup shows the same number in
        // both places.
        const int price = DataController::Instance().GetWeaponLevelupRequire(target.level);
        return {.needExp = price, .levels = 1, .price = price, .isComplete = true};
    }
    int held = target.exp;
    AddCapped(held, TotalExp());
    const int need = LevelupArgsOf(target).needExp;
    // A level that needs no experience is passed with any, and so leads to the top.
    const int room = kMaxLevel - target.level;
    // With 250 held, 100 needed and room for 5, the offer is 2 levels. With 60 held it is 0
    // levels, yet feeding is still allowed and the experience is kept.
    return {.heldExp = held,
            .needExp = need,
            .levels = need > 0 ? std::min(held / need, room) : room,
            .price = kGoldPerMaterial * UpgradeBoxItemCount(),
            .isComplete = !IsEmptyDeleteList()};
}

void ItemUpgradePopup::OnTouchUpgradeButton() {
    // CurrentOffer reads the target unchecked and is meant for levels below the top, so both cases
    // end here.
    if (!_curEquipData || _curEquipData->level >= kMaxLevel) return;
    const Offer offer = CurrentOffer();
    if (IsWeapon(_curEquipData->type)) {
        LevelUpWeapon(offer);
    } else if (offer.isComplete) {
        Feed(offer);
    }
}

void ItemUpgradePopup::Feed(const Offer& offer) {
    PlayerManager& player = PlayerManager::Instance();
    const std::string code = _curEquipData->instanceCode;
    // Ownership is checked before any gold is spent.
    if (!player.IsOwnEquip(code)) return Log::Error("NullReferenceError: InvalidCode - {}", code);
    if (!player.UseGold(offer.price)) return;

    // The remainder carries over: 250 held at 100 a level leaves 50 on the raised item.
    const int keptExp = offer.needExp > 0 ? offer.heldExp % offer.needExp : offer.heldExp;
    const auto raised = player.LevelUpEquipData(code, offer.levels, keptExp);
    // The materials are read from the slots, so their tiles must be removed before ClearUpList
    // empties them.
    for (const EquipData& material : Materials()) ItemSelectScene::Instance()->RemoveItemBoxInList(material);
    ClearUpList();
    ShowUpgraded(EquipData(raised.value()));
}

void ItemUpgradePopup::LevelUpWeapon(const Offer& offer) {
    PlayerManager& player = PlayerManager::Instance();
    if (!player.UseGold(offer.price)) return;
    player.LevelUpCurrnetCharacterWeapon(_curEquipData->type);
    // The item is rebuilt from the character's record after the level-up, so that it carries the
    // new level.
    ShowUpgraded(EquipData(_curEquipData->type, player.CurrentCharacterData()));
}

// The raised item becomes the next target, ready for another upgrade without reopening the popup.
void ItemUpgradePopup::ShowUpgraded(const EquipData& data) {
    ItemSelectScene::Instance()->SortByGradeMain();
    ItemSelectScene::Instance()->SetPlayerInfo();
    SetUpgradeData(data);
}

}  // namespace thicket
