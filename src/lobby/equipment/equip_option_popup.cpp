/*
 * Fills the popup for one option of an item: the scene draws its face, and the info line carries
 * the option's value at the given level.
 */
#include "lobby/equipment/equip_option_popup.h"

#include "data/equip_option_data.h"
#include "lobby/equipment/item_select_scene.h"
#include "lobby/texts.h"
#include "platform/ui/text.h"

namespace thicket {

void EquipOptionPopup::SetOptionData(const EquipOptionData& data, int level) {
    ItemSelectScene::Instance()->ShowOption(_face, data, level);
    _nameText->text = LocalText(data.nameLocalCode);
    _optionText->text = LocalText(data.infoLocalCode, PlainDecimal(data.ValueAt(level)));
}

}  // namespace thicket
