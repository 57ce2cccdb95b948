/*
 * Holds a slot's item and keeps its picture in step with it. The SetEquipData calls end in one
 * overload, which stores the item, draws the face and turns it on; ClearBox empties the slot and
 * hides the face. The touch handlers pass the stored item on and ignore a slot without one.
 */
#include "lobby/equipment/equiped_item_box.h"

#include "data/player_manager.h"
#include "lobby/equipment/item_select_scene.h"
#include "lobby/equipment/item_upgrade_popup.h"
#include "platform/ui/image.h"

namespace thicket {

void EquipedItemBox::SetEquipData(const EquipData& data) {
    const ItemSelectScene& scene = *ItemSelectScene::Instance();
    SetEquipData(scene.GetIconOf(data), scene.GetBackgroundOf(data), data.level, data);
}

void EquipedItemBox::SetEquipData(const Sprite* icon, const Sprite* background, int level,
                                  const EquipData& data) {
    equipData = data;
    _face.Show(icon, background, level);
    OnOffEquipBox(true);
}

// The weapon's picture and level are those of the chosen fighter now.
void EquipedItemBox::SetEquipDataForWPs(const EquipData& data, EquipType type) {
    const ItemSelectScene& scene = *ItemSelectScene::Instance();
    const PlayerManager& player = PlayerManager::Instance();
    const std::string& fighter = player.CurrentCharacterData().name;
    const CharacterLevelArgs& levels = *player.GetCurrentCharacterWeaponLevel();
    // Any type but WEAPON2 is drawn as the first weapon. Both use the background of grade 0.
    if (type == EquipType::WEAPON2) {
        SetEquipData(scene.GetSWSprite(fighter), scene.GetItemBGSprite(0), levels.wp2Level, data);
    } else {
        SetEquipData(scene.GetFWSprite(fighter), scene.GetItemBGSprite(0), levels.wp1Level, data);
    }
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
    // A fighter's own weapon counts here, though IsEmpty is true for it, so touching its slot
    // opens the popup too.
    if (isEquippedItem()) ItemSelectScene::Instance()->CallEquipPopup(*equipData, equipData->type);
}

void EquipedItemBox::OnTouchAddedBox() {
    if (isEquippedItem()) _upgradePopup->PopInBox(*equipData);
}

}  // namespace thicket
