/*
 * Builds the boxes of the shop and the price button and chest contents used in them. AddBox makes
 * what the kinds of box share: a panel, a window with title and picture, a hidden sold out mark
 * and a buy button. AddOfferBox and AddChestBox describe their look in a BoxLook, call it and then
 * set the fields that are their own. The builders store pointers to the parts in the box's
 * component, through which they can be changed later.
 */
#include "content/lobby/shop/shop_boxes.h"

#include "content/ui/elements.h"
#include "content/ui/motion.h"
#include "core/function.h"
#include "lobby/shop/reward_text.h"
#include "platform/format.h"

namespace thicket {
namespace {

constexpr float kRim = 11;
constexpr float kTitleHeight = 42;
constexpr float kButtonHeight = 64;
// The button stands 15 above the box's edge and is 64 high, so 5 of these 84 remain between it and
// the window.
constexpr float kButtonRoom = kButtonHeight + 20;
constexpr float kChestContentHeight = 164;

// The defaults describe a free box without rays, whose window reaches down to the room for the
// button.
struct BoxLook {
    Vector2 size;
    Wording title;
    std::string picture;
    Color color;
    CashType cashType = CashType::NONE;
    float roomUnderPicture = 0;
    bool hasRays = false;
};

Image& AddSoldOutMark(const Image& window) {
    // Covers the window alone, so the buy button below stays uncovered. It starts hidden.
    Image& veil = AddImage(window, "SoldOut", Stretch(), "panel_rounded", Palette::kInk.WithAlpha(0.72f));
    AddIcon(veil, "Seal", At(Anchor::Center, {0, 2}, {112, 80}), "sold_out");
    AddLabel(veil, "Label", At(Anchor::Center, {0, -54}, {160, 30}), Code("23005"), {.size = 24});
    veil.SetActive(false);
    return veil;
}

void AddWindow(BaseShopBox& box, const BoxLook& look) {
    // In order: left, bottom, right, top. The bottom is 84 for an ordinary box and 84 + 164 = 248
    // for a chest, whose contents are listed there.
    const Margins margins{kRim, kButtonRoom + look.roomUnderPicture, kRim, kRim};
    const Image& window = AddImage(box, "Window", Stretch(margins), "panel_rounded", look.color);
    const Image& stage = AddImage(window, "Stage", Stretch({.top = kTitleHeight - 6}), "soft_glow",
                                  Color::White.WithAlpha(0.7f));
    // Read back from the placed stage, so the box must already have its size. A small box leaves a
    // stage of 182 by 121.
    const Vector2 room = stage.GetRect().Size();
    if (look.hasRays) AddRays(stage, Sized(Vector2(std::min(room.x, room.y) * 1.1f)), Color::White);
    box._contentImage =
        &AddIcon(stage, "Picture", Sized(room * (look.hasRays ? 0.78f : 0.92f)), look.picture);
    box._soldOutImage = &AddSoldOutMark(window);
    // Large boxes and chests are wider than a cell and get the bigger title.
    const float titleSize = look.size.x > kShopCell.x ? 28 : 23;
    box._titleText =
        &AddLabel(window, "Title", Across(Anchor::Top, -2, kTitleHeight, 8), look.title, {.size = titleSize});
}

template <class Box>
Box& AddBox(UiParent parent, std::string name, const BoxLook& look) {
    Box& box = AddPanel(parent, std::move(name), Sized(look.size), PanelLook::Cream).Object().Add<Box>();
    AddWindow(box, look);
    const PriceButton buy = AddPriceButton(box, "Buy", Across(Anchor::Bottom, 15, kButtonHeight, kRim),
                                           [&box] { box.OnTouchPurchaseButton(); });
    // Anything but gold loads the gem, even an offer without a currency; the next line hides the
    // icon in that case.
    buy.currency.sprite = Sprite::Load(look.cashType == CashType::GOLD ? "icon_coin" : "icon_gem");
    buy.currency.SetActive(look.cashType != CashType::NONE);
    box._purchaseButton = &buy.button;
    box._cashTypeImage = &buy.currency;
    box._priceText = &buy.price;
    box.cashType = look.cashType;
    return box;
}

template <class Box>
Box& AddOfferBox(UiParent parent, std::string name, const Offer& offer, float cellsAcross) {
    // The one number counts cells both ways: 2 gives a box of 416 by 512, and 1 gives a single
    // cell without rays.
    Box& box = AddBox<Box>(parent, std::move(name),
                           {.size = SizeOfShopCells(Vector2(cellsAcross)),
                            .title = RewardText(offer.rewardType, offer.reward),
                            .picture = offer.picture,
                            .color = offer.color,
                            .cashType = offer.cashType,
                            .hasRays = cellsAcross > 1});
    if (offer.rewardType == RewardType::CHARCARD) {
        // A child of the picture, so it keeps to the picture's corner whatever sprite is shown
        // there.
        AddIcon(*box._contentImage, "Card", At(Anchor::BottomRight, {0, 2}, {52, 52}), "icon_card");
    }
    box.price = offer.price;
    box.rewardType = offer.rewardType;
    box.reward = offer.reward;
    return box;
}

}  // namespace

ShopBox1x1& AddSmallBox(UiParent parent, std::string name, const Offer& offer) {
    return AddOfferBox<ShopBox1x1>(parent, std::move(name), offer, 1);
}

ShopBox2x2& AddLargeBox(UiParent parent, std::string name, const Offer& offer) {
    return AddOfferBox<ShopBox2x2>(parent, std::move(name), offer, 2);
}

// A ChestOffer has no price, so only the currency is set here and the box's price is left as it
// was.
ShopBox1x2& AddChestBox(UiParent parent, std::string name, const ChestOffer& offer) {
    auto& box =
        AddBox<ShopBox1x2>(parent, std::move(name),
                           {.size = {kChestBoxWidth, SizeOfShopCells({1, 2}).y},
                            .title = Code(offer.titleCode),
                            .picture = Format("chest_{}_closed", Function::ToLower(NameOf(offer.type))),
                            .color = offer.color,
                            .cashType = CashType::GEM,
                            .roomUnderPicture = kChestContentHeight,
                            .hasRays = true});
    box._chestType = offer.type;
    // Takes exactly the strip that roomUnderPicture kept free. Three rows of 44 with two gaps of 8
    // need 148 of its 164.
    box._rewardOptionArray =
        AddChestContent(box, Across(Anchor::Bottom, kButtonRoom, kChestContentHeight, kRim + 2),
                        {.size = 22, .color = Palette::kInk, .align = Anchor::Left, .isOutlined = false});
    return box;
}

PriceButton AddPriceButton(UiParent parent, std::string name, const Placement& placement,
                           std::function<void()> onClick) {
    Button& button = AddButton(parent, std::move(name), placement, {ButtonColor::Green}, std::move(onClick));
    // The icon and the price scale with the button's real height. At 64 the icon is about 40 wide
    // and the text about 28 high.
    const float height = button.image->GetRect().Size().y;
    const LayoutGroup& row = AddGroup(button, "Row", Stretch({.bottom = 7}), LayoutGroup::Flow::Row, {});
    return {
        .button = button,
        .currency = AddIcon(row, "Currency", Sized(Vector2(height * 0.62f))),
        .price =
            AddLabel(row, "Price", Sized({height * 1.15f, height * 0.62f}), "", {.size = height * 0.44f}),
    };
}

ChestContentRows AddChestContent(UiParent parent, const Placement& placement, const LabelStyle& style) {
    const LayoutGroup& column = AddGroup(parent, "Contents", placement, LayoutGroup::Flow::Column, {0, 8});
    // Twice the text size, so text of 22 gives rows 44 high, with square icons of 44 and amounts
    // that start at about 51.
    const float height = style.size * 2;
    const auto addRow = [&](const char* name, const char* icon) {
        auto& row = AddElement(column, name, Across(Anchor::Top, 0, height)).Add<BoxOptionSub>();
        row.optionImage = &AddIcon(row, "Icon", At(Anchor::Left, {}, Vector2(height)), icon);
        row.optionText = &AddLabel(row, "Amount", Stretch({.left = height * 1.15f}), "", style);
        return &row;
    };
    // Braces evaluate from left to right, so the rows are created, and stand in the column, in
    // this order.
    return {addRow("Coins", "icon_coin"), addRow("Items", "icon_gear"), addRow("Cards", "icon_card")};
}

}  // namespace thicket
