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

void EquipedItemBox::SetEquipDataForWPs(EquipType type) {
    SetEquipData(EquipData(type, PlayerManager::Instance().CurrentCharacterData()));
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
    if (isEquippedItem()) ItemSelectScene::Instance()->CallEquipPopup(*equipData);
}

void EquipedItemBox::OnTouchAddedBox() {
    if (isEquippedItem()) _upgradePopup->PopInBox(*equipData);
}

}  // namespace thicket
