/*
 * Shows one item and acts on its buttons. SetEquipData keeps a copy of the item and its type,
 * which the button handlers use later, so it must run before SetEquipButton and before any touch.
 * Weapons and gear part ways on the type: a weapon can be neither equipped nor removed here.
 * Changes go through the equipment page and the scene, which update the profile and the list.
 */
#include "lobby/equipment/equip_popup.h"

#include "data/data_controller.h"
#include "data/player_manager.h"
#include "lobby/equipment/item_equip_page.h"
#include "lobby/equipment/item_select_scene.h"
#include "lobby/equipment/item_stats.h"
#include "lobby/texts.h"
#include "platform/services/log.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace thicket {
namespace {

constexpr std::string_view kOkCode = "16042";
constexpr std::string_view kEquipCode = "16043";
constexpr std::string_view kUnequipCode = "16044";

// A weapon's line is written even for a zero value; gear gets a blank line there.
std::string LineFor(const ItemStat& stat, EquipType type) {
    if (IsWeapon(type)) return Format("{} : {}", stat.Name(), stat.ValueText());
    return stat.value == 0 ? "" : Format("{} {}", stat.Name(), stat.ValueText());
}

// Null past the item's last option: with two codes, index 2 gives null and SetSubOption hides the
// third row.
const EquipOptionData* OptionOf(const EquipData& item, std::size_t index) {
    if (index >= item.optionCodeList.size()) return nullptr;
    return DataController::Instance().GetEquipOptionData(item.optionCodeList[index]);
}

}  // namespace

void EquipPopup::SetEquipData(const EquipData& data, EquipType type) {
    equipData = data;
    _currentEquipType = type;
    SetMainOption(data, type);
    SetSubOption(data);
}

void EquipPopup::SetMainOption(const EquipData& data, EquipType type) {
    ItemSelectScene::Instance()->ShowItem(_face, data);
    _nameText->text = LocalText(data.localizeCode);
    const std::vector<ItemStat> stats = StatsOf(data);
    for (std::size_t i = 0; i < _optionTextArray.size(); ++i) {
        const bool isShown = i < stats.size() && stats[i].HasName();
        _optionTextArray[i]->SetActive(isShown);
        if (isShown) _optionTextArray[i]->text = LineFor(stats[i], type);
    }
}

void EquipPopup::SetSubOption(const EquipData& data) {
    for (std::size_t i = 0; i < _subOptionObjectArray.size(); ++i) {
        const OptionRow& row = _subOptionObjectArray[i];
        const EquipOptionData* option = OptionOf(data, i);
        row.object->SetActive(option != nullptr);
        if (option != nullptr)
            ItemSelectScene::Instance()->ShowOption(row.face, *option, data.optionLevelList[i]);
    }
}

bool EquipPopup::IsEquipped() const {
    return PlayerManager::Instance().IsEquipped(equipData.instanceCode);
}

void EquipPopup::SetEquipButton(EquipType type) {
    const std::string_view gearCode = IsEquipped() ? kUnequipCode : kEquipCode;
    _equipText->text = LocalText(IsWeapon(type) ? kOkCode : gearCode);
    _equipButton->SetActive(true);
    _upgradeButton->SetActive(true);
}

// For a weapon this only closes the popup. For gear, the profile is asked again at the touch, so
// the choice follows the present state and not the button's text.
void EquipPopup::OnTouchEquipButton() {
    if (!IsWeapon(_currentEquipType)) {
        Log::Info("{}", equipData.number);
        if (IsEquipped()) {
            _equipPage->PopInBox(equipData);
        } else {
            _equipPage->PushInBox(equipData);
        }
    }
    OnTouchCloseButton();
}

void EquipPopup::OnTouchRemoveButton() {
    if (IsWeapon(_currentEquipType)) return;
    ItemSelectScene::Instance()->RemoveItemBoxInList(equipData);
    ItemSelectScene::Instance()->SortByGradeMain();
    OnTouchCloseButton();
}

// Closes this popup before the upgrade popup opens. The item is a member, so it can still be read
// after the close.
void EquipPopup::OnTouchUpgradeButton() {
    OnTouchCloseButton();
    ItemSelectScene::Instance()->ChangeUpgradePage(equipData);
}

}  // namespace thicket
