// Raises an item's level. Gear is fed other items, which it destroys; a fighter's own weapon takes gold
// alone.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "lobby/equipment/equiped_item_box.h"
#include "lobby/equipment/item_box_list.h"
#include "lobby/popup_base.h"
#include "platform/color.h"

namespace thicket {

class Button;

// One stat row.
struct ItemUpgradeOptions {
    void OnOffText(bool isOn) const;

    Text* nameText = nullptr;
    Text* valueText = nullptr;
    std::string mainValue;  // What it is now.
    std::string subValue;   // What the upgrade adds.
};

class ItemUpgradePopup final : public PopupBase {
public:
    void SetUpgradeData(const EquipData& data);
    void ClearCurrentData();  // No target.
    void ClearUpList();       // No materials.

    bool PushInBox(const EquipData& data);  // False when it cannot be a material now.
    void PopInBox(const EquipData& data);

    void OnTouchItemBox(const EquipData& data);
    void OnTouchUpgradeButton();
    void OnTouchCloseButton() override;

    // Set by the scene.
    ItemBoxList _list;
    Text* _itemNameText = nullptr;
    EquipedItemBox* _currentUpgradeTargetBox = nullptr;
    std::vector<EquipedItemBox*> _upgradeDeleteBoxList;  // The material slots.
    std::vector<ItemUpgradeOptions> itemUpgradeOptionArray;
    Text* _curLevelText = nullptr;
    Text* _nextLevelText = nullptr;
    Image* _proressImage = nullptr;
    Text* _curExpText = nullptr;
    Text* _needExpText = nullptr;
    Button* _upgradeButton = nullptr;
    Image* _buttonCoinIcon = nullptr;
    Text* _requireText = nullptr;
    SceneObject* _gearOnly = nullptr;  // Holds the material slots.
    SceneObject* _weaponOnly = nullptr;

private:
    // What the upgrade button would do now, for a target below the top level.
    struct Offer {
        int heldExp = 0;
        int needExp = 0;
        int levels = 0;
        int price = 0;
        bool isComplete = false;  // Nothing but gold can be missing.
    };

    Offer CurrentOffer() const;
    std::vector<EquipData> Materials() const;
    int TotalExp() const;
    int UpgradeBoxItemCount() const { return static_cast<int>(Materials().size()); }
    bool IsEmptyDeleteList() const { return Materials().empty(); }
    void FillList();
    void SetMaterials(const std::vector<EquipData>& materials);
    void Feed(const Offer& offer);
    void LevelUpWeapon(const Offer& offer);
    void ShowUpgraded(const EquipData& data);

    // In item_upgrade_popup_preview.cpp.
    void ShowOffer();
    void ShowMainOption();
    float GetLvOption(std::size_t row) const;  // What one level adds.
    void ShowLvOption(int levels);
    void SetNextLevelOption();
    void SetExpProgress(const Offer& offer);
    void ShowTopLevel();
    void EnableUpgrade(bool isEnabled);

    static constexpr const char* MAX = "MAX";
    static constexpr Color _offColor = Color::Hex(0xA0A0A0);

    std::optional<EquipData> _curEquipData;
    std::vector<ItemBox*>
        _deleteItemBoxList;  // The list's tiles that are hidden while their items are materials.
};

}  // namespace thicket
