#include "lobby/equipment/equiped_item_box.h"

#include "data/player_manager.h"
#include "lobby/equipment/item_select_scene.h"
#include "lobby/equipment/item_upgrade_popup.h"
#include "platform/ui/image.h"

namespace thicket {

void EquipedItemBox::SetEquipData(const EquipData& data) {
    equipData = data;
    ItemSelectScene::Instance()->ShowItem(_face, data);
    OnOffEquipBox(true);
}

// The weapon's picture and level are those of the chosen fighter now.
void EquipedItemBox::SetEquipDataForWPs(const EquipData& data, EquipType type) {
    equipData = data;
    const ItemSelectScene& scene = *ItemSelectScene::Instance();
    const PlayerManager& player = PlayerManager::Instance();
    const std::string& fighter = player.CurrentCharacterData().name;
    const CharacterLevelArgs& levels = *player.GetCurrentCharacterWeaponLevel();
    if (type == EquipType::WEAPON2) {
        _face.Show(scene.GetSWSprite(fighter), scene.GetItemBGSprite(0), levels.wp2Level);
    } else {
        _face.Show(scene.GetFWSprite(fighter), scene.GetItemBGSprite(0), levels.wp1Level);
    }
    OnOffEquipBox(true);
}

void EquipedItemBox::ClearBox() {
    equipData.reset();
    OnOffEquipBox(false);
}

// The rest of the face lies on its background.
void EquipedItemBox::OnOffEquipBox(bool isOn) {
    _face._levelImage->SetActive(isOn);
}

void EquipedItemBox::OnTouchBox() {
    if (isEquippedItem()) ItemSelectScene::Instance()->CallEquipPopup(*equipData, equipData->type);
}

void EquipedItemBox::OnTouchAddedBox() {
    if (isEquippedItem()) _upgradePopup->PopInBox(*equipData);
}

}  // namespace thicket
