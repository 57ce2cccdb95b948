#include "lobby/equipment/equip_option_popup.h"

#include "core/function.h"
#include "core/localize_controller.h"
#include "data/equip_option_data.h"
#include "lobby/equipment/item_select_scene.h"
#include "lobby/equipment/item_stats.h"
#include "platform/ui/text.h"

namespace thicket {

void EquipOptionPopup::SetOptionData(const EquipOptionData& data, int level) {
    const LocalizeController& texts = LocalizeController::Instance();
    ItemSelectScene::Instance()->ShowOption(_face, data, level);
    _nameText->text = texts.GetText(data.nameLocalCode);
    _optionText->text =
        Function::ReplaceMarker(texts.GetText(data.infoLocalCode), PlainDecimal(data.ValueAt(level)));
}

}  // namespace thicket
