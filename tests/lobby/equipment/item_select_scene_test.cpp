/*
 * Plays the equipment screen with one or more fingers and checks which presses become taps,
 * scrolls or carried items, and what a drop changes. A test usually gives gear first, then opens
 * the screen and asks TileOf() for positions just before it touches them, since wearing, removing
 * and scrolling can move the tiles. Hold(), Move() and Lift() take a finger's number, so that
 * several touches can overlap, while Drag() and Tap() play a whole gesture. Tests of lasting
 * changes restart the game and look again.
 */
#include "lobby/equipment/item_select_scene.h"

#include "lobby/equipment/equipment_test.h"
#include "lobby/popup_controller.h"

namespace thicket {
namespace {

using enum EquipType;
using testing::ElementsAre;

class EquipmentScreen : public EquipmentTest {
protected:
    // The helmets are alike, so they are listed by age, and an index into the result is also the
    // place in the list.
    std::vector<EquipData> OpenWithManyHelmets() {
        std::vector<EquipData> helmets = GiveManyHelmets();
        OpenScreen();
        return helmets;
    }

    static Vector2 HelmetSlot() { return CenterOf(Element("SlotHelmet")); }
    static bool IsCarrying() { return Find("CarriedItem") != nullptr; }
    static bool IsPopupOpen() { return PopupController::Instance().Peek() != nullptr; }
};

TEST_F(EquipmentScreen, NewPlayerSeesOwnWeaponsAndAHintUntilGearComes) {
    Player().GetGold(250);
    OpenScreen();
    EXPECT_EQ(TextOf("TopBar/Title"), "Gear");
    EXPECT_THAT(TextsUnder("Inventory/Heading"), ElementsAre("Bag", "Drag to a slot to equip"));
    EXPECT_THAT(TextsUnder("NoGear"),
                ElementsAre("No gear yet", "Open chests in the shop to find gear for all your fighters."));
    EXPECT_THAT(TextsUnder("Page/Heading"), ElementsAre("1", "Als", "0"));
    EXPECT_EQ(TextOf("Gold/Amount"), "250");
    EXPECT_THAT(SpritesOf({"Portrait", "Cards/Icon", "SlotWeapon1/Face", "SlotWeapon1/Face/Icon",
                           "SlotWeapon2/Face", "SlotWeapon2/Face/Icon"}),
                ElementsAre("CH_als", "card_als", "ItemBox_0", "primary_als", "ItemBox_0", "secondary_als"));
    EXPECT_TRUE(Find("NoGear"));
    // An empty slot has no item to show and opens nothing.
    Tap("SlotHelmet");
    EXPECT_FALSE(IsPopupOpen());

    // The screen is already open here, so the new item has to appear and the hint has to go
    // without entering the screen again.
    ItemSelectScene::Instance()->OnTouchCreateRandomItemButton();
    EXPECT_THAT(SpriteKeysIn("Inventory"), ElementsAre(Player().CopiedOwnEquipDataList().at(0).spriteKey));
    EXPECT_FALSE(Find("NoGear"));
}

// Two level-ups from level 1 give the 3; the last figure is the count of cards.
TEST_F(EquipmentScreen, ThePageShowsTheFightersLevelAndCards) {
    Player().LevelUpCharacter("1001", false);
    Player().LevelUpCharacter("1001", false);
    Player().AddCharacterCard("1001", 7, false);
    OpenScreen();
    EXPECT_THAT(TextsUnder("Page/Heading"), ElementsAre("3", "Als", "7"));
}

// The shoes come first because they are worn. The armor comes last in spite of its level 9,
// because level only decides between items alike in grade and slot.
TEST_F(EquipmentScreen, ListsWornItemsThenByGradeSlotLevelAndAge) {
    Give(HELMET, 3);
    Give(ARMOR, 1, 9);
    Give(HELMET, 1);
    Give(HELMET, 2, 5);
    Give(ACCESSARY, 9);
    const EquipData shoes = Give(SHOES, 1, 4);
    Player().EquippingEquipItem(shoes);
    OpenScreen();
    EXPECT_THAT(SpriteKeysIn("Inventory"),
                ElementsAre("shoes01", "accessary09", "helmet02", "helmet03", "helmet01", "armor01"));
    EXPECT_THAT(TextsUnder("Inventory/Tile"), ElementsAre("4", "Equipped"));
    EXPECT_THAT(SpritesOf({"Inventory/Tile/Face", "Inventory/Tile/Icon"}),
                ElementsAre("ItemBox_1", "shoes01"));
    EXPECT_EQ(CenterOf(*Element("Inventory/Shade").Parent()), TileOf(shoes));
    EXPECT_THAT(MarksOn(shoes), ElementsAre("Shade", "Equipped"));
    EXPECT_EQ(HeldIn("SlotShoes"), "shoes01");
}

TEST_F(EquipmentScreen, DraggingToItsOwnSlotReplacesTheWornItemForGood) {
    const EquipData old = Give(HELMET, 1);
    const EquipData helmet = Give(HELMET, 2);
    Player().EquippingEquipItem(old);
    OpenScreen();

    // Neither another type's slot nor a point 155 beside the right slot's center takes the helmet.
    // A drop 145 from the center does, so the edge of the slot's reach lies between the two.
    Drag(TileOf(helmet), CenterOf(Element("SlotShoes")));
    Drag(TileOf(helmet), HelmetSlot() + Vector2(155, 0));
    EXPECT_TRUE(IsWorn(old));
    EXPECT_FALSE(IsPopupOpen() || IsCarrying());

    Drag(TileOf(helmet), HelmetSlot() + Vector2(145, 0));
    EXPECT_EQ(HeldIn("SlotHelmet"), "helmet02");
    EXPECT_EQ(CenterOf(*Element("Equipped").Parent()), TileOf(helmet));
    Restart();
    EnterMenu();
    EXPECT_TRUE(IsWorn(helmet) && !IsWorn(old));
}

TEST_F(EquipmentScreen, APressInTheFrameAfterADropCarriesItsOwnItem) {
    const EquipData helmet = Give(HELMET, 1);
    const EquipData shoes = Give(SHOES, 1);
    OpenScreen();
    const Vector2 shoesSlot = CenterOf(Element("SlotShoes"));
    Hold(0, TileOf(helmet));
    Move(0, HelmetSlot());
    Lift(0, HelmetSlot());
    // The tile is looked up only after the drop, since putting on the helmet can reorder the list.
    Hold(0, TileOf(shoes));
    Move(0, shoesSlot);
    Lift(0, shoesSlot);
    EXPECT_TRUE(IsWorn(helmet));
    EXPECT_TRUE(IsWorn(shoes));
}

// A release up to 80 to the side still counts as a tap. At 120 it is too far for that, yet over no
// slot either, so nothing happens at all.
TEST_F(EquipmentScreen, ATapThatSlipsLessThanATileStillOpensTheDetails) {
    const EquipData helmet = OpenWithManyHelmets()[7];
    for (const Vector2& slip : {Vector2(0, 0), Vector2(4, 8), Vector2(-80, 0)}) {
        Drag(TileOf(helmet), TileOf(helmet) + slip);
        EXPECT_TRUE(Find("EquipPopup"));
        Press(Key::Back);
        EXPECT_FALSE(Find("EquipPopup"));
    }
    Drag(TileOf(helmet), TileOf(helmet) + Vector2(-120, 0));
    EXPECT_FALSE(IsPopupOpen() || IsCarrying() || IsWorn(helmet));
}

TEST_F(EquipmentScreen, AnItemLiftsHalfATileFromItsPlaceAndLightsOnlyItsOwnSlot) {
    const EquipData shoes = Give(SHOES, 1, 3);
    OpenScreen();
    EXPECT_EQ(Find("DropMark"), nullptr) << "before anything is carried";
    const Vector2 tile = TileOf(shoes);
    Hold(0, tile);
    Move(0, tile - Vector2(40, 0));
    EXPECT_FALSE(IsCarrying());
    Move(0, tile - Vector2(60, 0));
    EXPECT_THAT(TextsUnder("CarriedItem"), ElementsAre("3"));
    EXPECT_THAT(SpritesOf({"CarriedItem/Face", "CarriedItem/Face/Icon"}),
                ElementsAre("ItemBox_1", "shoes01"));
    EXPECT_EQ(CenterOf(Element("DropMark")), CenterOf(Element("SlotShoes")));
    // The finger was never moved to the slot before it lifts, so the drop has to go by the
    // position of the lift itself.
    Lift(0, CenterOf(Element("SlotShoes")));
    EXPECT_TRUE(IsWorn(shoes));
}

// Pressed 46 from the center, the finger is 62 away after 16 points, further than the 60 that
// lifted an item in the test above. It still carries nothing, so distance from the tile's center
// is not enough: the finger must also have travelled more than 16 points.
TEST_F(EquipmentScreen, AnItemPressedByItsEdgeLiftsOnceTheFingerHasTravelledSixteenPoints) {
    const EquipData shoes = Give(SHOES, 1);
    OpenScreen();
    const Vector2 edge = TileOf(shoes) - Vector2(46, 0);
    Hold(0, edge);
    Move(0, edge - Vector2(16, 0));
    EXPECT_FALSE(IsCarrying());
    Move(0, edge - Vector2(17, 0));
    EXPECT_TRUE(IsCarrying());
}

TEST_F(EquipmentScreen, ScrollingOrCatchingTheListNeitherOpensNorLiftsAnItem) {
    const EquipData helmet = OpenWithManyHelmets()[18];
    const Vector2 start = TileOf(helmet);
    Drag(start, start - Vector2(0, 60));  // Against the list's end.
    Hold(0, start);
    for (const float up : {40, 80, 120}) Move(0, start + Vector2(0, up));
    EXPECT_FALSE(IsCarrying());
    // The list follows the finger one to one, within a point.
    EXPECT_THAT(TileOf(helmet), IsNear(start + Vector2(0, 120), 1));
    Lift(0, start + Vector2(0, 120));
    // This tap meets a list that is still moving and only catches it. The next one finds it at
    // rest and opens the details.
    Tap(TileOf(helmet));
    EXPECT_FALSE(IsPopupOpen() || IsWorn(helmet));

    Tap(TileOf(helmet));
    EXPECT_TRUE(IsPopupOpen());
}

TEST_F(EquipmentScreen, ASteepDragOutOfAScrollingListEquipsAndStopsTheScroll) {
    const EquipData shoes = Give(SHOES, 1);
    // Eighteen helmets and 62 accessories go in around the shoes, which gives the list room to
    // scroll.
    for (int i = 0; i < 80; ++i) Give(i < 18 ? HELMET : ACCESSARY, 1);
    OpenScreen();
    const Vector2 start = TileOf(shoes);
    Drag(start, CenterOf(Element("SlotShoes")) + Vector2(0, 60));
    EXPECT_TRUE(IsWorn(shoes));
    const Vector2 scrolled = TileOf(shoes);
    // The drag scrolled the list a little before the shoes lifted out of it. Half a second later
    // the tile must not have moved on, so the lift also ended the scroll's momentum.
    EXPECT_GT(scrolled.y, start.y);
    RunFor(0.5f);
    EXPECT_EQ(TileOf(shoes), scrolled);
}

// The worn helmet heads the list. Once it is removed, the next oldest takes its place, and finding
// that one at the old top position proves that the scroll was reset.
TEST_F(EquipmentScreen, TheListStartsFromTheTopAgainOnceAnItemIsDiscarded) {
    const std::vector<EquipData> helmets = GiveManyHelmets();
    Player().EquippingEquipItem(helmets[0]);
    OpenScreen();
    const Vector2 top = TileOf(helmets[0]);
    ScrollDown(helmets);
    EXPECT_GT(TileOf(helmets[0]).y, top.y);
    Tap("SlotHelmet");
    Tap("Remove");
    EXPECT_EQ(TileOf(helmets[1]), top);
}

TEST_F(EquipmentScreen, ACancelledTouchDropsNothingAndFreesTheNextDrag) {
    const EquipData helmet = Give(HELMET, 1);
    OpenScreen();
    Hold(0, TileOf(helmet));
    Move(0, HelmetSlot());
    EXPECT_TRUE(IsCarrying() && Find("DropMark"));
    // This ends the touch without a lift over the slot, as when the system takes the touch away.
    InputFeed::ReleaseAll();
    RunFrames();
    EXPECT_FALSE(IsCarrying() || Find("DropMark") || IsWorn(helmet));

    Drag(TileOf(helmet), HelmetSlot());
    EXPECT_TRUE(IsWorn(helmet));
}

// Finger 1 rests below the tiles while finger 2 holds the helmet. A tap on the other helmet opens
// nothing meanwhile, and finger 1 lifting over the slot drops nothing; only finger 2 can deliver.
TEST_F(EquipmentScreen, OnlyTheFingerThatPressedTheTileCarriesIt) {
    const EquipData helmet = Give(HELMET, 1);
    const EquipData other = Give(HELMET, 2);
    OpenScreen();
    Hold(1, {640, 700});
    Hold(2, TileOf(helmet));
    Tap(TileOf(other));
    Lift(1, HelmetSlot());
    EXPECT_FALSE(IsPopupOpen() || IsWorn(helmet));
    Lift(2, HelmetSlot());
    EXPECT_TRUE(IsWorn(helmet));
}

TEST_F(EquipmentScreen, AThumbRestingAsTheScreenOpensCarriesNothing) {
    const EquipData helmet = Give(HELMET, 1);
    // Another finger than the thumb's taps the menu's button.
    const Vector2 button = CenterOf(Element("Equipment"));
    Hold(1, button);
    Hold(0, {640, 700});
    Lift(1, button);
    // The rest makes sense only on the new screen, so the test stops here if the button didn't
    // lead there.
    ASSERT_EQ(CurrentScene(), SceneIndex::ItemSelect);
    // The thumb went down before this screen existed, so it never pressed a tile and has nothing
    // to carry into the slot.
    Move(0, HelmetSlot());
    EXPECT_FALSE(IsCarrying() || Find("DropMark"));
    Lift(0, HelmetSlot());
    EXPECT_FALSE(IsPopupOpen() || IsWorn(helmet));
}

TEST_F(EquipmentScreen, APopupOpenedByAnotherFingerEndsTheDrag) {
    const EquipData helmet = Give(HELMET, 1);
    OpenScreen();
    Hold(1, TileOf(helmet));
    Move(1, HelmetSlot());
    // The popup takes the item out of finger 1's hand at once, and its later lift over the slot
    // must not equip anything.
    Tap("SlotWeapon1");
    EXPECT_FALSE(IsCarrying());
    Lift(1, HelmetSlot());
    EXPECT_FALSE(IsWorn(helmet));
    Tap("EquipPopup/Close");
    EXPECT_FALSE(IsPopupOpen());
}

TEST_F(EquipmentScreen, LeadsHomeAndToTheFighters) {
    OpenScreen();
    Tap("Home");
    EXPECT_EQ(CurrentScene(), SceneIndex::MainMenu);
    // The equipment button belongs to the main menu, so this works only because Home has led
    // there.
    OpenScreen();
    Tap("ChangeFighter");
    EXPECT_EQ(CurrentScene(), SceneIndex::CharacterSelect);
}

}  // namespace
}  // namespace thicket
