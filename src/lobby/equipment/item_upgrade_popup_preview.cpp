// What the upgrade popup shows of the upgrade to come: stats, experience, level and price.
#include <algorithm>

#include "data/amounts.h"
#include "data/levels.h"
#include "data/player_manager.h"
#include "lobby/equipment/item_stats.h"
#include "lobby/equipment/item_upgrade_popup.h"
#include "lobby/texts.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace thicket {

void ItemUpgradeOptions::OnOffText(bool isOn) const {
    nameText->SetActive(isOn);
    valueText->SetActive(isOn);
}

// Needs a target. ShowMainOption has to run before SetNextLevelOption, which appends the gain to
// the values that it stores in the rows.
void ItemUpgradePopup::ShowOffer() {
    ShowMainOption();
    SetNextLevelOption();
    _curLevelText->text = std::to_string(_curEquipData->level);
    if (_curEquipData->level < kMaxLevel) {
        SetExpProgress(CurrentOffer());
    } else {
        ShowTopLevel();
    }
}

void ItemUpgradePopup::ShowMainOption() {
    _itemNameText->text = LocalText(_curEquipData->localizeCode);
    const bool isWeapon = IsWeapon(_curEquipData->type);
    const std::vector<ItemStat> stats = StatsOf(*_curEquipData);
    for (std::size_t i = 0; i < itemUpgradeOptionArray.size(); ++i) {
        ItemUpgradeOptions& row = itemUpgradeOptionArray[i];
        // Gear hides a stat of value 0, but a weapon keeps it, since a stat that starts from
        // nothing can still grow.
        const bool isShown = i < stats.size() && stats[i].HasName() && (isWeapon || stats[i].value != 0);
        row.OnOffText(isShown);
        if (!isShown) continue;
        row.nameText->text = stats[i].Name();
        row.mainValue = stats[i].ValueText();
    }
}

// Rows beyond the last stat gain 0, so callers can run through all rows without a check.
float ItemUpgradePopup::GetLvOption(std::size_t row) const {
    const std::vector<ItemStat> stats = StatsOf(*_curEquipData);
    return row < stats.size() ? stats[row].perLevel : 0;
}

void ItemUpgradePopup::ShowLvOption(int levels) {
    const std::string plus = _curEquipData->type == EquipType::WEAPON2 ? " +" : " + ";
    for (std::size_t i = 0; i < itemUpgradeOptionArray.size(); ++i) {
        ItemUpgradeOptions& row = itemUpgradeOptionArray[i];
        // A growth of 2.5 over 3 levels is shown as a gain of 7.5.
        const float gain = GetLvOption(i) * static_cast<float>(levels);
        row.subValue = gain != 0 ? BonusText(plus + PlainDecimal(gain)) : "";
        row.valueText->text = row.mainValue + row.subValue;
    }
}

// At the top level, or with too little experience for a level, the count is 0 and the gains
// disappear.
void ItemUpgradePopup::SetNextLevelOption() {
    ShowLvOption(_curEquipData->level < kMaxLevel ? CurrentOffer().levels : 0);
}

// A weapon's bar stays empty: it gathers no experience, even towards a level that costs nothing.
void ItemUpgradePopup::SetExpProgress(const Offer& offer) {
    const bool isWeapon = IsWeapon(_curEquipData->type);
    // At least one level ahead is shown even when the offer gains none: level 4 shows 5 for 0 or 1
    // levels, and 7 for 3.
    const int nextLevel = _curEquipData->level + std::max(offer.levels, 1);
    // Gear that would reach the top shows MAX in place of the number, while a weapon shows the
    // number.
    _nextLevelText->text = nextLevel >= kMaxLevel && !isWeapon ? MAX : std::to_string(nextLevel);
    _curExpText->text = std::to_string(offer.heldExp);
    _needExpText->text = std::to_string(offer.needExp);
    _proressImage->fillAmount = isWeapon ? 0 : ShareReached(offer.heldExp, offer.needExp);
    _requireText->text = std::to_string(offer.price);
    // Gear without materials stays disabled however much gold there is; a weapon's offer is always
    // complete, so gold alone decides.
    EnableUpgrade(offer.isComplete && PlayerManager::Instance().IsEnoughGold(offer.price));
}

// Stands in for SetExpProgress, as there is no offer to show. Gear gets a full bar, a weapon an
// empty one.
void ItemUpgradePopup::ShowTopLevel() {
    const bool isWeapon = IsWeapon(_curEquipData->type);
    for (Text* text : {_nextLevelText, _needExpText, _requireText}) text->text = MAX;
    _curExpText->text = isWeapon ? "0" : MAX;
    _proressImage->fillAmount = isWeapon ? 0 : 1;
    EnableUpgrade(false);
}

// The coin is greyed along with the button, so the two cannot disagree.
void ItemUpgradePopup::EnableUpgrade(bool isEnabled) {
    _upgradeButton->interactable = isEnabled;
    _buttonCoinIcon->color = isEnabled ? Color::White : _offColor;
}

}  // namespace thicket
