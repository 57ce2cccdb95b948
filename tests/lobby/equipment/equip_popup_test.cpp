/*
 * Checks what the details popup says about gear, weapons and options, and what its buttons do to
 * the player's equipment. The fixture overwrites table cells with round figures, so that each
 * expected line can be worked out from a base value and an increase per level. Tests give items,
 * open the screen, tap a tile or slot and read the labels that show. Where a test changes cells
 * itself, it restarts and enters the menu again before it looks.
 */
#include "lobby/equipment/equipment_test.h"
#include "platform/ui/ui_rect.h"
#include "playtest/profiles.h"

namespace thicket {
namespace {

using enum EquipType;
using testing::ElementsAre;
using testing::IsEmpty;

class ItemDetails : public EquipmentTest {
protected:
    // An item's row is 2, a digit for its type and two digits for its number: HELMET 2 reads 2102
    // and SHOES 9 reads 2309. These cells are set before SetUp() restarts the game.
    ItemDetails() {
        SetCells("ItemDatas", "2102",
                 {{"HP", "12"}, {"HPLvUp", "1.5"}, {"SKReload", "2"}, {"SKRLvUp", "0.1"}});
        SetCells("ItemDatas", "2103", {{"HP", "0"}, {"SKReload", "4"}});
        SetCells("ItemDatas", "2201", {{"HP", "25"}, {"HPLvUp", "2.5"}, {"HPRegen", "2"}});
        SetCells("ItemDatas", "2309", {{"HP", "35"}, {"HPLvUp", "3"}, {"MoveSpeed", "0.5"}});
        SetCells("ItemDatas", "2401", {{"WP1Damage", "3"}, {"WP1DamageUpgrade", "0.3"}});
        SetCells("ItemDatas", "2402",
                 {{"SKReload", "2"}, {"SKRLvUp", "0.1"}, {"WP1Damage", "2.5"}, {"WP1DamageUpgrade", "0.2"}});
        SetCells("ItemDatas", "2408",
                 {{"Option01", "3006"}, {"OpNum01", "3"}, {"Option02", "3003"}, {"OpNum02", "1"}});
        SetCells("ItemOptionDatas", "3006", {{"Power", "3"}, {"PowerLvUp", "2"}});
        SetCells("ItemOptionDatas", "3003", {{"Power", "6"}, {"PowerLvUp", "3"}});
        SetCells("CharacterDatas", "1001",
                 {{"WP1Damage", "12"},
                  {"WP1DamageUpgrade", "0.5"},
                  {"WP2Damage", "20"},
                  {"WP2DamageUpgrade", "2.5"},
                  {"WP2EffectPowerUpgrade", "0"},
                  {"WP2LifeTime", "4"},
                  {"WP2LifeTimeUpgrade", "0.25"}});
    }
};

// A stat is its base plus its increase for each level above the first. HELMET 2 at level 4 has 12
// + 3 * 1.5 = 16.5 health and a cooldown cut of 2 + 3 * 0.1 = 2.3%. A stat of zero gets no line,
// as the health of HELMET 3 shows.
TEST_F(ItemDetails, ListTheStatsThatGearHasAtItsLevel) {
    const std::pair<EquipData, Texts> cases[] = {
        {Give(HELMET, 2, 4), {"Health 16.5", "Skill cooldown cut 2.3%"}},
        {Give(HELMET, 3), {"Skill cooldown cut 4.0%"}},
        {Give(ARMOR, 1, 3), {"Health 30.0", "Regeneration 2.0"}},
        {Give(SHOES, 9, 2), {"Health 38.0", "Move speed 0.5"}},
        {Give(ACCESSARY, 1, 11), {"Main weapon damage 6.0%"}},
        {Give(ACCESSARY, 2, 3), {"Skill cooldown cut 2.2%", "Main weapon damage 2.9%"}},
    };
    OpenScreen();
    for (const auto& [item, lines] : cases) {
        Tap(TileOf(item));
        EXPECT_EQ(TextsUnder("EquipPopup/Stats"), lines);
        Tap("EquipPopup/Close");
    }
}

// One level up brings the main weapon to 12 + 0.5 and the sub weapon to 20 + 2.5 damage and 4 +
// 0.25 seconds. The sub weapon's effect power has no increase here and so no line.
TEST_F(ItemDetails, AWeaponShowsWhatGrowsAndCanBeNeitherWornNorRemoved) {
    Player().LevelUpCurrnetCharacterWeapon(WEAPON1);
    Player().LevelUpCurrnetCharacterWeapon(WEAPON2);
    Give(HELMET, 1);
    OpenScreen();
    Tap("SlotWeapon1");
    EXPECT_THAT(TextsUnder("EquipPopup/Stats"), ElementsAre("Damage : 12.5"));
    EXPECT_THAT(SpritesOf({"EquipPopup/Picture/Icon", "EquipPopup/Picture"}),
                ElementsAre("primary_als", "ItemBox_0"));
    Press(Key::Back);
    Tap("SlotWeapon2");
    EXPECT_THAT(TextsUnder("EquipPopup/Stats"), ElementsAre("Damage : 22.5", "Duration (s) : 4.25"));
    EXPECT_THAT(SpritesOf({"EquipPopup/Picture/Icon"}), ElementsAre("secondary_als"));
    EXPECT_FALSE(Find("Option0"));
    // On a weapon this button must do nothing: the popup stays open and the bag keeps its helmet.
    Tap("Remove");
    EXPECT_TRUE(Find("EquipPopup"));
    EXPECT_THAT(SpriteKeysIn("Inventory"), ElementsAre("helmet01"));
    EXPECT_EQ(TextOf("Equip/Label"), "OK");
    Tap("Equip");
    EXPECT_FALSE(Find("EquipPopup"));
    EXPECT_THAT(Player().CurrentEquippedList(), IsEmpty());
}

TEST_F(ItemDetails, AMainWeaponShowsItsDamageFromOnePointOn) {
    for (const auto& [damage, lines] : {std::pair("0.5", Texts{}), {"1", Texts{"Damage : 1"}}}) {
        SetCells("CharacterDatas", "1001", {{"WP1Damage", damage}, {"WP1DamageUpgrade", "0"}});
        Restart();
        EnterMenu();
        OpenScreen();
        Tap("SlotWeapon1");
        EXPECT_EQ(TextsUnder("EquipPopup/Stats"), lines) << damage;
    }
}

// For the sub weapon the increase decides, not the value. In the first case the lifetime of 4 is
// left out because it doesn't grow, and in the second even the damage of 20 is.
TEST_F(ItemDetails, ASubWeaponListsWhatGrowsAsDamageEffectPowerEffectTimeAndLifetime) {
    // Each case sets all four increases, since the cells of the one before stay.
    const std::pair<std::map<std::string, std::string>, Texts> cases[] = {
        {{{"WP2DamageUpgrade", "2.5"},
          {"WP2EffectPower", "45"},
          {"WP2EffectPowerUpgrade", "0.5"},
          {"WP2EffectTime", "1.5"},
          {"WP2EffectTimeUpgrade", "0.25"},
          {"WP2LifeTimeUpgrade", "0"},
          {"SubupLocalcode2", "12913"}},
         {"Damage : 22.5", "Slow (%) : 45.5", "Slow time (s) : 1.75"}},
        {{{"WP2DamageUpgrade", "0"},
          {"WP2EffectPowerUpgrade", "0"},
          {"WP2EffectTimeUpgrade", "0"},
          {"WP2LifeTimeUpgrade", "0"}},
         {}},
    };
    for (const auto& [cells, lines] : cases) {
        SetCells("CharacterDatas", "1001", cells);
        Restart();
        EnterMenu();
        Player().LevelUpCurrnetCharacterWeapon(WEAPON2);
        OpenScreen();
        // The main weapon's popup comes first, so that any line left over from it would turn up in
        // the sub weapon's list and fail the test.
        Tap("SlotWeapon1");
        Press(Key::Back);
        Tap("SlotWeapon2");
        EXPECT_EQ(TextsUnder("EquipPopup/Stats"), lines);
    }
}

// The necklace carries option 3006 at level 3 and option 3003 at level 1. Their powers are 3 + 2 *
// 2 = 7 and 6 + 0 * 3 = 6, the percentages in the explanations. The number on the picture and the
// box behind it both follow the option's level.
TEST_F(ItemDetails, AnOptionShowsItsPictureOnItsLevelAndIsExplainedAtThatLevel) {
    const EquipData necklace = Give(ACCESSARY, 8);
    OpenScreen();
    Tap(TileOf(necklace));
    EXPECT_EQ(TextOf("EquipPopup/Title"), "Fang Necklace");
    EXPECT_THAT(TextsUnder("EquipPopup/Options"), ElementsAre("3", "1"));
    EXPECT_THAT(
        SpritesOf({"Option0/Picture/Icon", "Option0/Picture", "Option1/Picture/Icon", "Option1/Picture"}),
        ElementsAre("option_W1_CRITICAL", "ItemBox_3", "option_W1_SPEED", "ItemBox_1"));
    EXPECT_FALSE(Find("Option2"));
    Tap("Option0");
    EXPECT_THAT(TextsUnder("OptionDetailPopup"),
                ElementsAre("3", "7% chance that a main weapon hit deals double damage", "Keen Eye"));
    // Back closes only the topmost popup, so the item's details are still there for the second
    // option.
    Press(Key::Back);
    EXPECT_TRUE(Find("EquipPopup") && !Find("OptionDetailPopup"));

    Tap("Option1");
    EXPECT_THAT(TextsUnder("OptionDetailPopup"),
                ElementsAre("1", "Main weapon shots fly 6% faster", "Tailwind"));
    EXPECT_THAT(SpritesOf({"OptionDetailPopup/Picture/Icon", "OptionDetailPopup/Picture"}),
                ElementsAre("option_W1_SPEED", "ItemBox_1"));
}

TEST_F(ItemDetails, TheEquipButtonPutsOnAndTakesOff) {
    const EquipData armor = Give(ARMOR, 4);
    OpenScreen();
    Tap(TileOf(armor));
    EXPECT_EQ(TextOf("Equip/Label"), "Equip");
    Tap("Equip");
    EXPECT_TRUE(IsWorn(armor) && Find("Equipped"));
    Tap("SlotArmor");
    EXPECT_EQ(TextOf("Equip/Label"), "Unequip");
    Tap("Equip");
    EXPECT_FALSE(IsWorn(armor) || Find("Equipped") || Find("EquipPopup"));
    EXPECT_EQ(HeldIn("SlotArmor"), "");
}

// Both helmets belong to the same slot, so removing the spare must go by the item and not by its
// type.
TEST_F(ItemDetails, RemovingTakesOffTheRemovedItemAndNoOther) {
    const EquipData worn = Give(HELMET, 1);
    const EquipData spare = Give(HELMET, 2);
    Give(ARMOR, 1);
    Player().EquippingEquipItem(worn);
    OpenScreen();
    Tap(TileOf(spare));
    Tap("Remove");
    EXPECT_TRUE(IsWorn(worn));
    Tap("SlotHelmet");
    Tap("Remove");
    EXPECT_EQ(HeldIn("SlotHelmet"), "");
    EXPECT_THAT(SpriteKeysIn("Inventory"), ElementsAre("armor01"));

    // After a restart only the armor is left, which shows that both removals were saved and that
    // the profile still reads without damage.
    Restart();
    EnterMenu();
    EXPECT_EQ(Player().CopiedOwnEquipDataList().size(), 1);
    EXPECT_THAT(FindProfileDamage(), IsEmpty());
}

// A second tap lands where the first one did, on whatever the closed or newly opened popup leaves
// there. The test therefore compares rectangles: Remove must not cover anything that opens an
// item, and the button that opens the upgrade popup must not lie under the one that pays. The
// widths range from a 4:3 screen to a 21:9 one, since the layout shifts with the shape.
TEST_F(ItemDetails, TappingTwiceNeverRemovesOrPaysOnAnyScreen) {
    const EquipData helmet = Give(HELMET, 1);
    OpenScreen();
    for (const float width : {960, 1280, 1680}) {
        engine->SetWindowPixels({width, 720});
        // The new size needs a frame to reach the layout before any position is read.
        RunFrames();
        Tap(TileOf(helmet));
        const Rect remove = Element("Remove").Get<UiRect>().ScreenRect();
        for (const char* opener : {"Items", "SlotHelmet", "SlotArmor", "SlotShoes", "SlotAccessary"}) {
            EXPECT_FALSE(remove.Overlaps(Element(opener).Get<UiRect>().ScreenRect())) << opener << width;
        }
        Press(Key::Back);

        Tap("SlotWeapon1");
        const Rect open = Element("EquipPopup/Upgrade").Get<UiRect>().ScreenRect();
        Tap("EquipPopup/Upgrade");
        EXPECT_FALSE(open.Overlaps(Element("UpgradePopup/Upgrade").Get<UiRect>().ScreenRect()));
        Tap("UpgradePopup/Close");
    }
}

}  // namespace
}  // namespace thicket
