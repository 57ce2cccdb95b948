/*
 * Runs the equipment screen and links its parts. The list is filled first and the page drawn after
 * it, since drawing the page marks the tiles of worn items. Each tile added gets a listener that
 * starts a drag, and while one is under way each frame follows it. Popups are opened here and then
 * filled with the item or option they show.
 */
#include "lobby/equipment/item_select_scene.h"

#include "core/scene_changer.h"
#include "data/data_controller.h"
#include "data/player_manager.h"
#include "lobby/equipment/equip_option_popup.h"
#include "lobby/equipment/equip_popup.h"
#include "lobby/equipment/item_equip_page.h"
#include "lobby/equipment/item_upgrade_popup.h"
#include "lobby/popup_controller.h"
#include "platform/services/random.h"

namespace thicket {
namespace {

constexpr int kItemsPerSlot = 10;

}  // namespace

void ItemSelectScene::OnCreate() {
    SceneInstance::OnCreate();
    TranslateFixedTexts();
}

void ItemSelectScene::OnStart() {
    SortByGradeMain();
    SetPlayerInfo();
}

void ItemSelectScene::OnFrame() {
    if (_isCopyMove) FollowDrag();
    PopupController::Instance().ReadBackKey();
}

void ItemSelectScene::SortByGradeMain() {
    _list.Reset();
    for (const EquipData& item : SortedInventory()) AddNewItemBoxInList(item);
    ShowCurrentEquipMark();
}

void ItemSelectScene::ShowCurrentEquipMark() {
    _equipPage->ShowCurrentEquipItems();
}

ItemBox& ItemSelectScene::AddNewItemBoxInList(const EquipData& data) {
    ItemBox& box = _list.Add(data);
    // Putting a tile away clears its listeners, so a reused tile ends up with this one alone.
    box.OnBoxTouchAEventListener.Add([this](const ItemArgs& args) { OnTouchItemBox(args); });
    return box;
}

void ItemSelectScene::RemoveItemBoxInList(const EquipData& data) {
    OnTouchRemoveItemButton(data);
    if (ItemBox* box = FindItemBox(data)) ReturnToPool(*box);
}

void ItemSelectScene::OnTouchRemoveItemButton(const EquipData& data) {
    PlayerManager& player = PlayerManager::Instance();
    // Comes before the item leaves the profile: the page takes it off and unmarks its tile, if the
    // list still has one.
    if (player.IsEquipped(data.instanceCode)) _equipPage->PopInBox(data);
    player.RemoveEuipData(&data);
}

void ItemSelectScene::OnTouchCreateRandomItemButton() {
    // The gear kinds are picked by number, so they must follow one another in EquipType from
    // HELMET up to NONE.
    const int type = Random::Range(static_cast<int>(EquipType::HELMET), static_cast<int>(EquipType::NONE));
    const int number = Random::Range(1, kItemsPerSlot + 1);
    const auto entry = PlayerManager::Instance().AddNewEquipData(static_cast<EquipType>(type), number, true);
    // The new tile is added without sorting; its place by grade comes with the next
    // SortByGradeMain.
    if (entry) AddNewItemBoxInList(EquipData(*entry));
}

void ItemSelectScene::CallEquipPopup(const EquipData& data, EquipType type) {
    _equipPopup->OpenPopup();
    _equipPopup->SetEquipData(data, type);
    // Needs the item set just before, as it asks whether that item is worn.
    _equipPopup->SetEquipButton(type);
}

void ItemSelectScene::OpenEquipOptionPopup() {
    _equipOptionPopup->OpenPopup();
}

void ItemSelectScene::OnTouchEquipOptionButton(std::size_t idx) {
    const EquipData& item = _equipPopup->equipData;
    const EquipOptionData* option =
        DataController::Instance().GetEquipOptionData(item.optionCodeList.at(idx));
    // An option without data opens no popup.
    if (option == nullptr) return;
    OpenEquipOptionPopup();
    _equipOptionPopup->SetOptionData(*option, item.optionLevelList.at(idx));
}

void ItemSelectScene::ChangeUpgradePage(const EquipData& data) {
    _upgradePopup->OpenPopup();
    _upgradePopup->ClearCurrentData();
    _upgradePopup->ClearUpList();
    _upgradePopup->SetUpgradeData(data);
}

void ItemSelectScene::OnTouchHomeButton() {
    PopupController::Instance().Clear();
    ReturnToMainMenu();
}

void ItemSelectScene::OnTouchCharChangeButton() {
    PopupController::Instance().Clear();
    SceneChanger::Instance().ChangeScene(SceneIndex::CharacterSelect);
}

}  // namespace thicket
