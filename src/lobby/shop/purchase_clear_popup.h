// Shows what has just been bought.
#pragma once

#include <string>

#include "lobby/popup_base.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace thicket {

class PurchaseClearPopup final : public PopupBase {
public:
    void SetItem(const Sprite* sprite, std::string name) {
        _itemIconImage->sprite = sprite;
        _itemNameText->text = std::move(name);
    }

    // Set by the scene.
    Image* _itemIconImage = nullptr;
    Text* _itemNameText = nullptr;
};

}  // namespace thicket
