// What the upgrade popup shows of the upgrade to come: stats, experience, level and price.
#include <algorithm>

#include "core/function.h"
#include "core/localize_controller.h"
#include "data/levels.h"
#include "data/player_manager.h"
#include "lobby/equipment/item_stats.h"
#include "lobby/equipment/item_upgrade_popup.h"
#include "platform/format.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace thicket {
namespace {

std::string GainText(const ItemStat& stat, EquipType type, int addedLevels) {
    const float gain = stat.perLevel * static_cast<float>(addedLevels);
    if (gain == 0) return "";
    const std::string plus = type == EquipType::WEAPON2 ? " +" : " + ";
    return Function::GetColorRichText(plus + PlainDecimal(gain), Color::Green);
}

}  // namespace

void ItemUpgradeOptions::OnOffText(bool isOn) const {
    nameText->SetActive(isOn);
    valueText->SetActive(isOn);
}

void ItemUpgradePopup::ShowOffer() {
    _itemNameText->text = LocalizeController::Instance().GetText(_curEquipData->localizeCode);
    _curLevelText->text = std::to_string(_curEquipData->level);
    if (_curEquipData->level >= kMaxLevel) return ShowTopLevel();
    const Offer offer = CurrentOffer();
    ShowMainOption(offer.levels);
    SetExpProgress(offer);
}

void ItemUpgradePopup::ShowMainOption(int addedLevels) {
    const EquipType type = _curEquipData->type;
    const std::vector<ItemStat> stats = StatsOf(*_curEquipData);
    for (std::size_t i = 0; i < itemUpgradeOptionArray.size(); ++i) {
        const ItemUpgradeOptions& row = itemUpgradeOptionArray[i];
        const bool isShown =
            i < stats.size() && stats[i].HasName() && (IsWeapon(type) || stats[i].value != 0);
        row.OnOffText(isShown);
        if (!isShown) continue;
        row.nameText->text = stats[i].Name();
        row.valueText->text = stats[i].ValueText() + GainText(stats[i], type, addedLevels);
    }
}

void ItemUpgradePopup::SetExpProgress(const Offer& offer) {
    const int nextLevel = _curEquipData->level + std::max(offer.levels, 1);
    const bool readsAsMax = nextLevel >= kMaxLevel && !IsWeapon(_curEquipData->type);
    _nextLevelText->text = readsAsMax ? MAX : std::to_string(nextLevel);
    _curExpText->text = std::to_string(offer.heldExp);
    _needExpText->text = std::to_string(offer.needExp);
    _proressImage->fillAmount =
        InverseLerp(0, static_cast<float>(offer.needExp), static_cast<float>(offer.heldExp));
    _requireText->text = std::to_string(offer.price);
    EnableUpgrade(offer.isComplete && PlayerManager::Instance().IsEnoughGold(offer.price));
}

void ItemUpgradePopup::ShowTopLevel() {
    const bool isWeapon = IsWeapon(_curEquipData->type);
    ShowMainOption(0);
    for (Text* text : {_nextLevelText, _needExpText, _requireText}) text->text = MAX;
    _curExpText->text = isWeapon ? "0" : MAX;
    _proressImage->fillAmount = isWeapon ? 0 : 1;
    EnableUpgrade(false);
}

void ItemUpgradePopup::EnableUpgrade(bool isEnabled) {
    _upgradeButton->interactable = isEnabled;
    _buttonCoinIcon->color = isEnabled ? Color::White : _offColor;
}

}  // namespace thicket
