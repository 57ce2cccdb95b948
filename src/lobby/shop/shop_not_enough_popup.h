// Says that a price cannot be paid.
#pragma once

#include "lobby/popup_base.h"

namespace thicket {

class ShopNotEnoughPopup final : public PopupBase {};

}  // namespace thicket
