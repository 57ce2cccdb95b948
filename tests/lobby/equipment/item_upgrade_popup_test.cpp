/*
 * Drives the upgrade popup of the equipment screen by taps and checks the texts, sprites, bar and
 * player data that result. The fixture writes known cells into the data tables, so the expected
 * numbers can be worked out from them by hand. A test gives the player items and gold, opens the
 * popup through OpenUpgrade, taps Upgrade and reads the outcome through Offer, Bar, UpgradeButton
 * and Gold. Gear is fed with spare gear at 50 gold a piece, while a weapon takes gold alone and
 * rises one level at a time.
 */
#include <limits>

#include "lobby/equipment/equipment_test.h"
#include "platform/ui/image.h"

namespace thicket {
namespace {

using enum EquipType;
using testing::ElementsAre;
using testing::IsEmpty;

class ItemUpgrade : public EquipmentTest {
protected:
    // Expected texts in many of the tests rest on these cells, so a changed cell here shifts
    // several of them at once.
    ItemUpgrade() {
        // The base value belongs to level 1 and the growth is added for each level above it: at
        // level 29 this helmet shows 20 + 28 * 2 = 76.
        SetCells("ItemDatas", "2101", {{"HP", "20"}, {"HPLvUp", "2"}});
        SetCells("ItemDatas", "2107",
                 {{"HP", "55"}, {"HPLvUp", "4"}, {"SKReload", "4.5"}, {"SKRLvUp", "0.2"}});
        SetCells("ItemDatas", "2401", {{"WP1Damage", "3"}, {"WP1DamageUpgrade", "0.3"}});
        // ItemexpDatas holds what a level needs to reach the next one, and ItemexprewardDatas what
        // an item of a given level is worth when fed. The helmet numbered 7 follows the Rare row,
        // the others here the Normal one.
        SetCells("ItemexpDatas", "Normal", {{"1", "50"}, {"29", "330"}});
        SetCells("ItemexpDatas", "Rare", {{"1", "100"}, {"3", "200"}});
        SetCells("ItemexprewardDatas", "Normal", {{"1", "60"}, {"5", "190"}, {"30", "2815"}});
        // Stats whose growth is 0 stay out of the preview, so weapon 2 lists just its effect power
        // and its lifetime.
        SetCells("CharacterDatas", "1001",
                 {{"WP1Damage", "12"},
                  {"WP1DamageUpgrade", "0.5"},
                  {"WP2DamageUpgrade", "0"},
                  {"WP2EffectPower", "45"},
                  {"WP2EffectPowerUpgrade", "0.5"},
                  {"WP2EffectTimeUpgrade", "0"},
                  {"WP2LifeTime", "4"},
                  {"WP2LifeTimeUpgrade", "0.25"}});
        SetCells("CharcoinDatas", "Weapon", {{"1", "40"}, {"2", "70"}, {"29", "1920"}});
    }

    // Arguments are evaluated before the body runs, so items given inside the call are already
    // owned when the screen opens. The materials are tapped in the popup's own list, not in the
    // inventory behind it.
    void OpenUpgrade(const EquipData& item, const std::vector<EquipData>& materials = {}) {
        OpenScreen();
        Tap(TileOf(item));
        Tap("EquipPopup/Upgrade");
        for (const EquipData& material : materials) Tap(TileOf(material, "UpgradePopup"));
    }

    void OpenUpgrade(std::string_view weaponSlot) {
        OpenScreen();
        Tap(weaponSlot);
        Tap("EquipPopup/Upgrade");
    }

    void Upgrade() { Tap("UpgradePopup/Upgrade"); }
    static float Bar() { return Element("UpgradePopup/Experience/Fill").Get<Image>().fillAmount; }

    // Whether it takes a tap, and the colour of its coin.
    static std::string UpgradeButton() {
        // Any colour but the two expected ones reads as "tinted", so a failed check tells a wrong
        // shade from a swapped one.
        const Color coin = Element("Price/Coin").Get<Image>().color;
        const char* shade = coin == Color::White ? "white" : coin == Color::Hex(0xA0A0A0) ? "grey" : "tinted";
        return Format("{}, {}", CanPress("UpgradePopup/Upgrade") ? "on" : "off", shade);
    }
    static int Gold() { return Player().InfoArgs().gold; }

    // The level, the next one, the experience held and needed, and the price.
    static std::string Offer() {
        return Format("{}>{} {}/{} for {}", TextOf("Levels/Current"), TextOf("Levels/Next"), TextOf("Held"),
                      TextOf("Needed"), TextOf("Price/Amount"));
    }
};

TEST_F(ItemUpgrade, FeedingRaisesAWornItemOnceHoweverOftenItIsTapped) {
    const EquipData helmet = Give(HELMET, 7);
    Player().EquippingEquipItem(helmet);
    Player().GetGold(500);
    Give(SHOES, 1);
    OpenUpgrade(helmet, {Give(ARMOR, 1), Give(ARMOR, 2, 5)});
    EXPECT_EQ(TextOf("UpgradePopup/Title"), "Beetle-Horn Helm");
    EXPECT_EQ(HeldIn("Target/Slot"), "helmet07");
    EXPECT_FALSE(Find("WeaponNote"));
    // The armours are worth 60 at level 1 and 190 at level 5, 250 together, and two pieces cost 2
    // * 50 gold. Two levels gained preview 2 * 4 health and 2 * 0.2 cooldown.
    EXPECT_EQ(Offer(), "1>3 250/100 for 100");
    EXPECT_EQ(Bar(), 1);
    EXPECT_THAT(TextsUnder("Names"), ElementsAre("Health", "Skill cooldown cut"));
    EXPECT_THAT(TextsUnder("Values"), ElementsAre("55.0" + Green(" + 8"), "4.5%" + Green(" + 0.4")));

    // The first tap uses up the materials, so the second has nothing to feed and must charge
    // nothing: 500 - 100 leaves 400.
    Upgrade();
    Upgrade();
    // Of the 250, level 1 takes 100 and level 2 another 100. The remaining 50 of 200 fill a
    // quarter of the bar.
    EXPECT_EQ(Offer(), "3>4 50/200 for 0");
    EXPECT_EQ(Bar(), 0.25f);
    EXPECT_THAT(TextsUnder("Values"), ElementsAre("63.0", "4.9%"));
    EXPECT_THAT(SpriteKeysIn("Inventory"), ElementsAre("helmet07", "shoes01"));
    EXPECT_EQ(TextOf("SlotHelmet/Level"), "3");
    EXPECT_EQ(TextOf("Target/Slot/Level"), "3");
    EXPECT_EQ(TextOf("Gold/Amount"), "400");

    // After the restart, the gold, level and leftover experience have to come from the save and
    // not from the screen's state.
    Restart();
    EnterMenu();
    EXPECT_EQ(Gold(), 400);
    EXPECT_EQ(Player().CopiedOwnEquipDataList().size(), 2);
    EXPECT_EQ(Player().CurrentEquippedList().at(0).level, 3);
    EXPECT_EQ(Player().CurrentEquippedList().at(0).exp, 50);
}

TEST_F(ItemUpgrade, ALoneSecondStatPreviewsItsOwnGrowth) {
    const EquipData charm = Give(ACCESSARY, 1);
    OpenUpgrade(charm, {Give(ARMOR, 1)});
    // The armour's 60 covers the 50 that level 1 needs, so one step of growth is previewed.
    EXPECT_THAT(TextsUnder("Values"), ElementsAre("3.0%" + Green(" + 0.3")));
}

TEST_F(ItemUpgrade, OffersOnlySpareGearAndKeepsTheMaterialsInARun) {
    const EquipData target = Give(HELMET, 1);
    Player().EquippingEquipItem(Give(SHOES, 1));
    std::vector<EquipData> spares;
    for (int number = 1; number <= 6; ++number) spares.push_back(Give(ARMOR, number));
    OpenUpgrade(target, spares);
    // The slots Material0 to Material4 take five pieces, so the sixth armour stays in the list.
    // The target and the worn shoes are not offered.
    EXPECT_THAT(SpriteKeysIn("UpgradePopup"), ElementsAre("armor06"));

    // Taking a piece out moves the later ones up a slot, and the freed armour joins the end of the
    // list behind armor06.
    Tap("Material0");
    EXPECT_EQ(HeldIn("Material0"), "armor02");
    EXPECT_EQ(HeldIn("Material3"), "armor05");
    EXPECT_EQ(HeldIn("Material4"), "");
    EXPECT_THAT(SpriteKeysIn("UpgradePopup"), ElementsAre("armor06", "armor01"));
    EXPECT_THAT(MarksOn(target), ElementsAre("Shade", "Target"));
    EXPECT_THAT(MarksOn(spares[1]), ElementsAre("Shade", "Material"));
    EXPECT_THAT(MarksOn(spares[0]), IsEmpty());

    Press(Key::Back);
    Tap("UpgradePopup/Close");
    EXPECT_EQ(SpriteKeysIn("Inventory").size(), 8);
    EXPECT_EQ(TilesMadeIn("Inventory"), 12);  // Two rounds of six, used again by the rebuild on closing.
    for (const EquipData& item : {target, spares[0], spares[1]}) EXPECT_THAT(MarksOn(item), IsEmpty());
    Tap(TileOf(target));
    Tap("EquipPopup/Upgrade");
    // The reopened popup has dropped its earlier materials, so the price is back to 0.
    EXPECT_EQ(Offer(), "1>2 0/50 for 0");
    Tap(TileOf(spares[0], "UpgradePopup"));  // Its tile is one that the popup has shown before.
    EXPECT_EQ(HeldIn("Material0"), "armor01");
}

TEST_F(ItemUpgrade, ClosingTakesTheListBackToItsTop) {
    const std::vector<EquipData> helmets = GiveManyHelmets();
    OpenScreen();
    const Vector2 top = TileOf(helmets[0]);
    ScrollDown(helmets);
    // Without this guard the last check would also pass if the list had not scrolled.
    ASSERT_GT(TileOf(helmets[0]).y, top.y);
    Tap("SlotWeapon1");
    Tap("EquipPopup/Upgrade");
    Tap("UpgradePopup/Close");
    EXPECT_EQ(TileOf(helmets[0]), top);
}

TEST_F(ItemUpgrade, TheHintForNoSparesComesBackOnceTheLastOneIsFed) {
    Player().GetGold(50);
    OpenUpgrade(Give(HELMET, 1), {Give(ARMOR, 1)});
    // The list is empty here too, but the armour sits in a material slot and can still be taken
    // back, so the hint stays away.
    EXPECT_FALSE(Find("NoSpares"));
    Upgrade();
    EXPECT_TRUE(Find("NoSpares"));
}

// The bag forgets the tiles of the items fed, so that its last item can still be discarded.
TEST_F(ItemUpgrade, TheItemFedWithTheLastSpareCanBeDiscardedToEmptyTheBag) {
    Player().GetGold(50);
    const EquipData target = Give(HELMET, 1);
    OpenUpgrade(target, {Give(ARMOR, 1)});
    Upgrade();
    Tap("UpgradePopup/Close");
    EXPECT_THAT(SpriteKeysIn("Inventory"), ElementsAre("helmet01"));
    Tap(TileOf(target));
    Tap("Remove");
    EXPECT_THAT(SpriteKeysIn("Inventory"), IsEmpty());
    EXPECT_TRUE(Find("NoGear"));
}

TEST_F(ItemUpgrade, TheSpareLeftAfterAFeedingIsFedNext) {
    Player().GetGold(100);
    const EquipData target = Give(HELMET, 1);
    const EquipData first = Give(ARMOR, 1);
    // Both armours have the same number and differ by instance alone, so a tile still tied to the
    // first would feed an item that is gone.
    const EquipData second = Give(ARMOR, 1);
    OpenUpgrade(target, {first});
    Upgrade();
    Tap(TileOf(second, "UpgradePopup"));  // In the tile that showed the first.
    EXPECT_EQ(HeldIn("Material0"), "armor01");
    Upgrade();
    EXPECT_EQ(Gold(), 0);
    EXPECT_EQ(Player().CopiedOwnEquipDataList().size(), 1);
}

TEST_F(ItemUpgrade, ARefusedFeedingCostsNothing) {
    const EquipData target = Give(HELMET, 1);
    const EquipData first = Give(ARMOR, 1);
    const EquipData second = Give(ARMOR, 2);
    // One gold short of two pieces at 50 each, yet enough for one.
    Player().GetGold(99);
    OpenUpgrade(target);
    EXPECT_EQ(UpgradeButton(), "off, grey");
    Tap(TileOf(first, "UpgradePopup"));
    Tap(TileOf(second, "UpgradePopup"));
    EXPECT_EQ(UpgradeButton(), "off, grey");
    // This tap meets a disabled button. Both pieces stay in their slots, which is why Material1
    // can be emptied next.
    Upgrade();
    Tap("Material1");
    EXPECT_EQ(UpgradeButton(), "on, white");

    // The target leaves the player's data while the popup still shows it. The upgrade must then
    // fail before it takes gold or armour, with one logged error.
    Player().RemoveEuipData(&target);
    Upgrade();
    EXPECT_EQ(CountLogged("NullReferenceError: InvalidCode - ", LogLevel::Error), 1);
    EXPECT_EQ(Gold(), 99);
    EXPECT_EQ(Player().CopiedOwnEquipDataList().size(), 2);
}

TEST_F(ItemUpgrade, GearStopsAtTheTopLevel) {
    const EquipData target = Give(HELMET, 1, 29);
    const EquipData spare = Give(SHOES, 1);
    Player().GetGold(500);
    OpenUpgrade(target, {Give(ARMOR, 1, 30)});
    // An armour of level 30 is worth 2815, far above the 330 needed, but the climb ends at the top
    // level, so the preview adds a single step of 2.
    EXPECT_EQ(Offer(), "29>MAX 2815/330 for 50");
    EXPECT_THAT(TextsUnder("Values"), ElementsAre("76.0" + Green(" + 2")));
    Upgrade();
    Tap(TileOf(spare, "UpgradePopup"));
    // At the top level a tapped spare no longer changes the offer. Gear shows a full bar there,
    // while a weapon shows an empty one.
    EXPECT_EQ(Offer(), "30>MAX MAX/MAX for MAX");
    EXPECT_EQ(Bar(), 1);
    EXPECT_EQ(UpgradeButton(), "off, grey");
}

TEST_F(ItemUpgrade, ALevelThatNeedsNoExperienceLeadsToTheTop) {
    SetCells("ItemexpDatas", "Normal", {{"1", "0"}});
    Restart();
    EnterMenu();
    const EquipData target = Give(HELMET, 1);
    Player().GetGold(50);
    OpenUpgrade(target, {Give(ARMOR, 1)});
    // With 0 needed at level 1, the offer goes straight to the top instead of stopping at level 2.
    EXPECT_EQ(Offer(), "1>MAX 60/0 for 50");
    Upgrade();
    EXPECT_EQ(Offer(), "30>MAX MAX/MAX for MAX");
}

TEST_F(ItemUpgrade, ExperienceFromASaveAtTheLargestNumberDoesNotWrapAround) {
    const EquipData target = Give(HELMET, 1);
    Player().LevelUpEquipData(target.instanceCode, 0, std::numeric_limits<int>::max());
    OpenUpgrade(target, {Give(ARMOR, 1)});
    // The armour's 60 on top of the largest int would overflow, so the sum has to stay at
    // 2147483647.
    EXPECT_EQ(Offer(), "1>MAX 2147483647/50 for 50");
}

TEST_F(ItemUpgrade, AWeaponRisesALevelForGoldWhileTheGoldLasts) {
    Player().GetGold(41);
    const EquipData helmet = Give(HELMET, 1);
    OpenUpgrade("SlotWeapon2");
    EXPECT_THAT(SpritesOf({"Target/Slot/Face/Icon"}), ElementsAre("secondary_als"));
    EXPECT_THAT(
        TextsUnder("WeaponNote"),
        ElementsAre("Gold is all it takes", "Weapons need no spare gear and rise one level at a time.",
                    "Weapon levels are per fighter"));
    EXPECT_EQ(Offer(), "1>2 0/40 for 40");
    EXPECT_THAT(TextsUnder("Values"), ElementsAre("45" + Green(" +0.5"), "4" + Green(" +0.25")));
    // A weapon takes no materials, so the tapped helmet gets no slot and remains in the list.
    Tap(TileOf(helmet, "UpgradePopup"));
    EXPECT_FALSE(Find("Material0"));
    EXPECT_THAT(SpriteKeysIn("UpgradePopup"), ElementsAre("helmet01"));
    Upgrade();
    EXPECT_EQ(Offer(), "2>3 0/70 for 70");
    EXPECT_EQ(TextOf("Target/Slot/Level"), "2");
    // 41 - 40 leaves 1 gold, short of the 70 for the next level, so the second tap below changes
    // nothing.
    EXPECT_EQ(UpgradeButton(), "off, grey");
    Upgrade();
    EXPECT_EQ(Gold(), 1);
    EXPECT_EQ(TextOf("SlotWeapon1/Level"), "1");
    EXPECT_EQ(TextOf("SlotWeapon2/Level"), "2");
    EXPECT_EQ(Player().GetCurrentCharacterWeaponLevel()->wp2Level, 2);
}

TEST_F(ItemUpgrade, AWeaponLevelThatCostsNothingLeavesTheBarEmpty) {
    SetCells("CharcoinDatas", "Weapon", {{"1", "0"}, {"2", "70"}});
    Restart();
    EnterMenu();
    OpenUpgrade("SlotWeapon1");
    EXPECT_EQ(Offer(), "1>2 0/0 for 0");
    // Held and needed are both 0 here, and the bar must come out empty rather than full or
    // undefined. Unlike gear, the weapon still rises by just one level.
    EXPECT_EQ(Bar(), 0);
    Upgrade();
    EXPECT_EQ(Offer(), "2>3 0/70 for 70");
    EXPECT_EQ(Bar(), 0);
}

TEST_F(ItemUpgrade, AWeaponStopsAtTheTopLevel) {
    // A weapon starts at level 1, so 28 rises bring it to 29, where its damage is 12 + 28 * 0.5 =
    // 26.
    for (int level = 1; level < 29; ++level) Player().LevelUpCurrnetCharacterWeapon(WEAPON1);
    Player().GetGold(1'000'000);
    OpenUpgrade("SlotWeapon1");
    EXPECT_EQ(Offer(), "29>30 0/1920 for 1920");
    EXPECT_THAT(TextsUnder("Values"), ElementsAre("26" + Green(" + 0.5")));
    Upgrade();
    Upgrade();
    EXPECT_EQ(Offer(), "30>MAX 0/MAX for MAX");
    EXPECT_EQ(Bar(), 0);
    EXPECT_EQ(UpgradeButton(), "off, grey");
    EXPECT_THAT(TextsUnder("Values"), ElementsAre("26.5"));
    // One payment of 1920 was taken from the million, so the second tap at the top level was free.
    EXPECT_EQ(Gold(), 998'080);
}

}  // namespace
}  // namespace thicket
