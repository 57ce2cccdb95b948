// The main menu's options popup.
#pragma once

#include "lobby/option_popup.h"

namespace thicket {

// It starts hidden. Its labels are left to the CustomTextController on its object.
OptionPopup& AddOptionPopup(SceneObject& canvas);

}  // namespace thicket
