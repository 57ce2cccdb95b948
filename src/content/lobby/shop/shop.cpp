/*
 * Builds the shop screen from the tables of offers below: a page that scrolls sideways with four
 * shelves, then the top bar, the popups and the chest opening. A shelf is sized from the boxes
 * that it will hold, and its boxes are stored in the controller's arrays in the order of creation.
 * The chest boxes get their ChestManager only at the end, because it is made after them.
 */
#include "content/lobby/shop/shop.h"

#include "content/lobby/chest_opening.h"
#include "content/lobby/shop/shop_boxes.h"
#include "content/lobby/shop/shop_popups.h"
#include "content/ui/elements.h"
#include "content/ui/lobby_frame.h"
#include "content/ui/screen.h"
#include "platform/format.h"

namespace thicket {
namespace {

// A gem is worth about 15 gold. Nothing sells gems, and no chest holds as much gold as its keys cost, so no
// round of purchases makes money.
const Offer kDailyOffers[] = {
    {RewardType::GEM, 10, CashType::NONE, 0, "gems_small", Palette::kViolet},
    {RewardType::CHARCARD, 0, CashType::NONE, 0, "", Palette::kSky},
    {RewardType::CHARCARD, 0, CashType::GOLD, 50, "", Palette::kSky},
    {RewardType::CHARCARD, 0, CashType::GEM, 3, "", Palette::kSky},
};
// Comes to 30 gold a key, against 90 for a rare one.
const Offer kNormalKeys{RewardType::KEY1, 5, CashType::GOLD, 150, "keys_normal", Palette::kPine};
const Offer kRareKeys{RewardType::KEY2, 5, CashType::GOLD, 450, "keys_rare", Palette::kPine};
// Larger packs give more for a gem: 15 gold here, about 16.7 in the medium pack and 18.75 in the
// large one.
const Offer kSmallGold{RewardType::COIN, 150, CashType::GEM, 10, "gold_small", Palette::kOrange};
const Offer kMediumGold{RewardType::COIN, 500, CashType::GEM, 30, "gold_medium", Palette::kOrange};
const Offer kLargeGold{RewardType::COIN, 1500, CashType::GEM, 80, "gold_large", Palette::kOrange};

// The order here is the order on the shelf and in _chestBoxArray.
const ChestOffer kChestOffers[] = {
    {ChestType::Normal, "20012", Palette::kLeaf}, {ChestType::Rare, "20013", Palette::kSky},
    {ChestType::Epic, "23010", Palette::kViolet}, {ChestType::Char, "23011", Palette::kSun},
    {ChestType::Item, "23012", Palette::kBerry},
};

// Two cells and the gap between them take 512, and the shelf's bottom and top margins add 18 and
// 66. A change to the cells or the margins must be carried over here by hand.
constexpr float kShelfHeight = 596;
constexpr Margins kShelfMargins{14, 18, 14, 66};

// A titled panel on the page, as wide as the boxes that it will hold. Gives the room for them.
SceneObject& AddShelf(const ShopScene& shop, const char* name, const char* titleCode, const char* icon,
                      float width) {
    // Only the width grows by the margins here; the height already includes them.
    const Vector2 size(width + kShelfMargins.left + kShelfMargins.right, kShelfHeight);
    const Image& shelf = AddPanel(*shop._scrollView->content, name, Sized(size), PanelLook::Well);
    SceneObject& heading = AddElement(shelf, "Heading", Across(Anchor::Top, -12, 48, 20));
    AddIcon(heading, "Icon", At(Anchor::Left, {}, {46, 46}), icon);
    AddLabel(heading, "Title", Stretch({.left = 56}), Code(titleCode),
             {.size = 30, .color = Palette::kSun, .align = Anchor::Left});
    return AddElement(shelf, "Boxes", Stretch(kShelfMargins));
}

LayoutGroup& LineUp(SceneObject& room, LayoutGroup::Flow flow) {
    return room.Add<LayoutGroup>(flow, Vector2(kShopGap));
}

void AddDailyShelf(ShopScene& shop) {
    SceneObject& room = AddShelf(shop, "DailyShelf", "23001", "icon_clock", SizeOfShopCells({2, 2}).x);
    LineUp(room, LayoutGroup::Flow::Grid).columns = 2;
    // The slot names the box, is stored as its dailyIdx and equals its index in _dailyBoxArray, so
    // the three agree as long as the array starts empty.
    for (int slot = 0; const Offer& offer : kDailyOffers) {
        ShopBox1x1& box = AddSmallBox(room, Format("Daily{}", slot), offer);
        box.dailyIdx = slot++;
        shop._dailyBoxArray.push_back(&box);
    }
}

void AddKeyShelf(ShopScene& shop) {
    SceneObject& room = AddShelf(shop, "KeyShelf", "23002", "key_1", kShopCell.x);
    LineUp(room, LayoutGroup::Flow::Column);
    shop._singleKeyBoxArray = {&AddSmallBox(room, "NormalKeys", kNormalKeys),
                               &AddSmallBox(room, "RareKeys", kRareKeys)};
}

void AddChestShelf(ShopScene& shop) {
    // Counts a gap after every box and takes the last one off: 5 * 260 - 8 = 1292.
    constexpr float kWidth = std::size(kChestOffers) * (kChestBoxWidth + kShopGap) - kShopGap;
    SceneObject& room = AddShelf(shop, "ChestShelf", "23003", "chest1", kWidth);
    LineUp(room, LayoutGroup::Flow::Row);
    for (const ChestOffer& offer : kChestOffers) {
        // The number in the name is the value of the chest's type, not its place on the shelf.
        shop._chestBoxArray.push_back(
            &AddChestBox(room, Format("Chest{}", static_cast<int>(offer.type)), offer));
    }
}

void AddGoldShelf(ShopScene& shop) {
    SceneObject& room = AddShelf(shop, "GoldShelf", "23004", "icon_coin", SizeOfShopCells({3, 2}).x);
    LineUp(room, LayoutGroup::Flow::Row);
    // The two small boxes need a column of their own within the row. It is 204 wide, and with a
    // gap of 8 and the large box's 416 it fills the 628 of three cells.
    SceneObject& column = AddElement(room, "SmallBoxes", Sized(SizeOfShopCells({1, 2})));
    LineUp(column, LayoutGroup::Flow::Column);
    shop._goldBoxArray = {&AddSmallBox(column, "Gold0", kSmallGold),
                          &AddSmallBox(column, "Gold1", kMediumGold),
                          &AddLargeBox(room, "Gold2", kLargeGold)};
}

void AddPage(SceneObject& canvas, ShopScene& shop) {
    // Must be set before the shelves are added, since AddShelf puts them into its content. The
    // order of the calls is the order of the shelves.
    shop._scrollView =
        &AddScrollView(canvas, "Page", Stretch({.top = kTopBarHeight + 6}), LayoutGroup::Flow::Row, {16, 0});
    AddDailyShelf(shop);
    AddKeyShelf(shop);
    AddChestShelf(shop);
    AddGoldShelf(shop);
}

}  // namespace

void BuildShopScene(SceneObject& scene) {
    auto& shop = AddScreenController<ShopScene>(scene);

    SceneObject& canvas = AddScreenCanvas(scene, AddInterfaceCamera(scene));
    AddLobbyBackdrop(canvas);
    AddPage(canvas, shop);
    AddTopBar(canvas, shop, Code("20004"), [&shop] { shop.OnTouchHomeButton(); });

    AddShopPopups(canvas, shop);
    // Needs _spriteStorage to be set by now, as it is dereferenced here.
    ChestManager& chests = AddChestOpening(canvas, *shop._spriteStorage);
    for (ShopBox1x2* box : shop._chestBoxArray) box->_chestManager = &chests;
    // Stays after everything that adds labels, so that those of the popups and the chest opening
    // are there to be found.
    shop._uiTextList = TakeCodedLabels(scene);
}

}  // namespace thicket
