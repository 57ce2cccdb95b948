/*
 * Builds the shop's four popups on a canvas and leaves their addresses in the shop scene. A
 * builder lays out a frame with its words and pictures, adds the popup component and, where the
 * popup needs them, points its fields at those widgets, which have to live as long as it does. The
 * two confirmations also hang handlers on the purchase buttons of the boxes, so that a click
 * writes the box's title into the popup.
 */
#include "content/lobby/shop/shop_popups.h"

#include "content/lobby/reward_notice.h"
#include "content/lobby/shop/shop_boxes.h"
#include "content/ui/elements.h"
#include "content/ui/motion.h"
#include "lobby/shop/purchase_clear_popup.h"
#include "lobby/shop/shop_not_enough_popup.h"
#include "lobby/shop/shop_purchase_chest_popup.h"
#include "lobby/shop/shop_purchase_single_popup.h"

namespace thicket {
namespace {

// The label takes the title of whichever of the boxes is chosen.
void NameChosenBox(Text& label, const auto& boxes) {
    for (const BaseShopBox* box : boxes) {
        // The handler runs long after this function returns, so the box and the label must both
        // outlive the button. The title is read at the click, so a box renamed in the meantime
        // shows its new name.
        box->_purchaseButton->onClick.Add([&label, box] { label.text = box->_titleText->text; });
    }
}

template <class Popup>
Popup& AddConfirmation(const PopupFrame& frame) {
    // The popup comes before its button because the button's handler refers to it.
    Popup& popup = AddPopup<Popup>(frame);
    const PriceButton confirm = AddPriceButton(frame.body, "Confirm", At(Anchor::Bottom, {0, 4}, {270, 88}),
                                               [&popup] { popup.OnTouchPurchaseButton(); });
    popup._needIcon = &confirm.currency;
    popup._needText = &confirm.price;
    return popup;
}

ShopPurchaseSinglePopup& AddSinglePopup(SceneObject& canvas, const ShopScene& shop) {
    const PopupFrame frame = AddPopupFrame(canvas, "SinglePopup", Code("23030"), kNoticeSize);
    const Spotlight spotlight = AddSpotlight(frame);
    // One label serves three kinds of box, and the latest click decides what it says.
    NameChosenBox(spotlight.words, shop._dailyBoxArray);
    NameChosenBox(spotlight.words, shop._singleKeyBoxArray);
    NameChosenBox(spotlight.words, shop._goldBoxArray);
    auto& popup = AddConfirmation<ShopPurchaseSinglePopup>(frame);
    popup._itemIcon = &spotlight.picture;
    return popup;
}

ShopPurchaseChestPopup& AddChestPopup(SceneObject& canvas, const ShopScene& shop) {
    const PopupFrame frame = AddPopupFrame(canvas, "ChestPopup", "", {700, kNoticeSize.y});
    // The chosen chest is named in the frame's title, not in a label beside the picture.
    NameChosenBox(frame.title, shop._chestBoxArray);
    // The 108 left free at the bottom keep the well clear of the confirm button, which is 88 high.
    const Image& well = AddPanel(frame.body, "Well", Stretch({.bottom = 108}), PanelLook::Well);
    SceneObject& stage = AddElement(well, "Stage", At(Anchor::Left, {}, {320, 320}));
    AddRays(stage, Stretch(), Palette::kSun);

    auto& popup = AddConfirmation<ShopPurchaseChestPopup>(frame);
    popup._itemIcon = &AddIcon(stage, "Picture", Stretch(44));
    popup._boxOptionArray =
        AddChestContent(well, Stretch({.left = 326, .right = 16}), {.size = 29, .align = Anchor::Left});
    return popup;
}

PurchaseClearPopup& AddClearPopup(SceneObject& canvas) {
    const PopupFrame frame = AddPopupFrame(canvas, "ClearPopup", Code("23031"), kNoticeSize);
    const Spotlight spotlight = AddSpotlight(frame);
    AddOkButton(frame);
    auto& popup = AddPopup<PurchaseClearPopup>(frame);
    // The popup gets both widgets to fill, and no box writes to them from here.
    popup._itemIconImage = &spotlight.picture;
    popup._itemNameText = &spotlight.words;
    return popup;
}

ShopNotEnoughPopup& AddNotEnoughPopup(SceneObject& canvas) {
    const PopupFrame frame = AddPopupFrame(canvas, "NotEnoughPopup", Code("23032"), {640, 440});
    const Image& well = AddPanel(frame.body, "Well", Stretch({.bottom = 108}), PanelLook::Well);
    const auto addHint = [&well](const char* name, float y, const char* icon, const char* code) {
        SceneObject& hint = AddElement(well, name, Across(Anchor::Center, y, 60, 28));
        // The icon takes the first 56 of a hint and the label starts at 70, which leaves 14
        // between them.
        AddIcon(hint, "Icon", At(Anchor::Left, {}, {56, 56}), icon);
        AddLabel(hint, "Label", Stretch({.left = 70}), Code(code), kBodyText).alignment =
            ShareOf(Anchor::Left);
    };
    AddLabel(well, "Message", Across(Anchor::Top, -18, 48, 20), Code("23033"), {.size = 30});
    addHint("GoldHint", 2, "icon_coin", "23034");
    addHint("GemHint", -64, "icon_gem", "23035");
    AddOkButton(frame);
    return AddPopup<ShopNotEnoughPopup>(frame);
}

}  // namespace

void AddShopPopups(SceneObject& canvas, ShopScene& shop) {
    shop.singlePopup = &AddSinglePopup(canvas, shop);
    shop.chestPopup = &AddChestPopup(canvas, shop);
    shop.clearPopup = &AddClearPopup(canvas);
    shop.notEnoughPopup = &AddNotEnoughPopup(canvas);
}

}  // namespace thicket
