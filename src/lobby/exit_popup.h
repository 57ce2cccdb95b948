// Asks whether the player wants to leave the game.
#pragma once

#include "lobby/popup_base.h"
#include "platform/services/device.h"

namespace thicket {

class ExitPopup final : public PopupBase {
public:
    void OnTouchExitButton() { Device::Quit(); }
};

}  // namespace thicket
