// The equipment screen: the fighter's page, the list of owned items, dragging from one to the other, and the
// way to the popups.
#pragma once

#include <string_view>

#include "core/singleton.h"
#include "lobby/equipment/item_box_list.h"
#include "lobby/lobby_screen.h"

namespace thicket {

class Camera;
class EquipOptionPopup;
class EquipPopup;
class ItemCopyBox;
class ItemEquipPage;
class ItemUpgradePopup;
struct EquipOptionData;
struct Touch;

class ItemSelectScene final : public SceneInstance<ItemSelectScene>, public LobbyScreen {
public:
    static Camera* UICamera() { return Instance() ? Instance()->_uiCamera : nullptr; }

    void SortByGradeMain();  // Rebuilds the list and redraws the page.
    void ShowCurrentEquipMark();
    void SetPlayerInfo() { ShowGoldAndGems(); }

    ItemBox* FindItemBox(const EquipData& data) const { return _list.Find(data); }
    ItemBox& AddNewItemBoxInList(const EquipData& data);
    void RemoveItemBoxInList(const EquipData& data);  // From the profile too.
    void ReturnToPool(ItemBox& box) { _list.ReturnToPool(box); }

    void CallEquipPopup(const EquipData& data, EquipType type);
    void ChangeUpgradePage(const EquipData& data);

    // Pictures. A weapon is the chosen fighter's.
    void ShowItem(const ItemFace& face, const EquipData& item) const;
    void ShowOption(const ItemFace& face, const EquipOptionData& option, int level) const;
    const Sprite* GetIconOf(const EquipData& item) const;
    const Sprite* GetBackgroundOf(const EquipData& item) const;
    const Sprite* GetFWSprite(std::string_view name) const;
    const Sprite* GetSWSprite(std::string_view name) const;
    const Sprite* GetOptionSprite(OptionTarget target, OptionName option) const;
    const Sprite* GetItemSprite(std::string_view spriteKey) const;
    const Sprite* GetItemBGSprite(int grade) const;

    void OnTouchHomeButton();
    void OnTouchCharChangeButton();
    void OnTouchCreateRandomItemButton();
    void OnTouchRemoveItemButton(const EquipData& data);  // Takes it off first if it is worn.
    void OnTouchEquipOptionButton(std::size_t idx);

    // Set by the scene.
    Camera* _uiCamera = nullptr;
    ItemEquipPage* _equipPage = nullptr;
    EquipPopup* _equipPopup = nullptr;
    EquipOptionPopup* _equipOptionPopup = nullptr;
    ItemUpgradePopup* _upgradePopup = nullptr;
    ItemCopyBox* copyBox = nullptr;
    ItemBoxList _list;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OpenEquipOptionPopup();

    // Dragging.
    void OnTouchItemBox(const ItemArgs& args);
    void FollowDrag();
    void MoveCopy(const Touch& touch);
    bool IsLifting(const Touch& touch) const;
    void Release();
    void EndDrag();

    bool _isCopyMove = false;  // From the press on a tile until that finger lifts.
    Vector2 _firstPos;         // The pressed tile, in the world.
    int _fingerId = 0;
    Vector2 _pressPoint;  // On the screen.
};

}  // namespace thicket
