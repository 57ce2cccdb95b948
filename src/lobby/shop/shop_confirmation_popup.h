// What the shop's two confirmations share: a picture, a price, and the refusal.
#pragma once

#include "core/enums.h"
#include "lobby/popup_base.h"

namespace thicket {

class Image;
class Sprite;
class Text;

class ShopConfirmationPopup : public PopupBase {
public:
    // Set by the scene.
    Image* _itemIcon = nullptr;
    Image* _needIcon = nullptr;
    Text* _needText = nullptr;

protected:
    void ShowOffer(const Sprite* picture, CashType type, float price);
    void Refuse();  // Gives way to the not-enough popup.

    int _price = 0;
};

}  // namespace thicket
