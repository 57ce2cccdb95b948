/*
 * Opens chests from the finger's tap to the saved player, with keys on the menu and with gems in
 * the shop. The Chests fixture swaps in small tables with narrow ranges, so random contents can be
 * checked by bounds and by comparing the tiles with the purse. A paid chest puts up a closed box,
 * a tap on the box turns it into tiles, and Accept closes the popup. The ShippedChests tests run
 * without those swapped tables.
 */
#include <set>

#include "data/levels.h"
#include "lobby/chests/chest_manager.h"
#include "lobby/popup_controller.h"
#include "lobby/shop/shop_test.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"

namespace thicket {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::Le;
using testing::SizeIs;

// Every chest holds cards of Baba, and the epic one is not for sale. The normal one gives fewer cards than
// the three that Baba's next level needs. Its first two items come from all gear, almost surely the common
// helmet, and its third from the rare and epic gear, the rare one.
class Chests : public ShopTest {
protected:
    // The tables are swapped first and Restart comes last, so that the session a test enters has
    // started on them. ChestPricedAtNoGemsIsGivenAway keeps the same order for its one changed
    // cell.
    void SetUp() override {
        ReplaceAsset("Datas/BoxDatas.csv",
                     "Number,Class,KeyCount,GemCount,Cardmin,Cardmax,ItemCount1,ItemCount2,Coinmin,Coinmax\n"
                     "1,Normal,5,10,1,2,2,1,120,125\n"
                     "2,Rare,4,30,3,6,0,0,0,0\n"
                     "3,Epic,-1,-1,2,3,0,0,0,0\n"
                     "4,Char,-1,40,7,8,0,0,0,0\n"
                     "5,Item,-1,45,9,11,0,0,0,0");
        ReplaceAsset("Datas/BoxrewardDatas.csv",
                     "Number,Class,Type,Appearance,Reward,Available\n"
                     "1,None,Charcard,1,1003,1\n"
                     "2,Rare,Item,1,2107,1\n"
                     "3,Normal,Item,1000,2101,1");
        SetCells("CharexpData", "Cards", {{"1", "3"}});
        Restart();
    }

    // GetNormalKey and GetRareKey add to what the player holds: 4 keys and then 1 more make the 5
    // that a chest costs.
    void EnterMenuWithKeys(int normal, int rare) {
        EnterMenu();
        Player().GetNormalKey(normal);
        Player().GetRareKey(rare);
    }

    static std::size_t TileCount() { return Element("ChestReward/Rewards").Children().size(); }

    // What a tile says was given, as "+7" says 7.
    static int Given(std::string_view tile) { return std::stoi(TextOf(Format("{}/Count", tile)).substr(1)); }

    // The multiset keeps both copies of an item and sorts them by number, so a test can list them
    // in a fixed order.
    static std::multiset<std::string> OwnedItems() {
        std::multiset<std::string> numbers;
        for (const EquipData& item : Player().CopiedOwnEquipDataList()) numbers.insert(item.number);
        return numbers;
    }
};

// The box is neither tapped nor accepted before the restart, so whatever the second session finds
// was saved by the time the finger had lifted. Of six keys the chest takes five, which leaves 1.
TEST_F(Chests, AllOfAPaidChestIsSavedInTheFrameThatOpensIt) {
    EnterMenuWithKeys(6, 0);
    const Vector2 chest = CenterOf(Element("NormalChest"));
    Hold(0, chest);
    Lift(0, chest);

    Restart();
    EnterMenu();
    EXPECT_THAT(Held(), ElementsAre(AllOf(Ge(120), Le(125)), 0, 1, 0));
    EXPECT_THAT(Player().GetCharacterCardCount("1003"), AllOf(Ge(1), Le(2)));
    EXPECT_THAT(OwnedItems(), ElementsAre("2101", "2101", "2107"));
    // Two of the items share the number 2101. A set drops repeats, so a size of 3 shows that even
    // those two have codes of their own.
    std::set<std::string> codes;
    for (const EquipData& item : Player().CopiedOwnEquipDataList()) codes.insert(item.instanceCode);
    EXPECT_EQ(codes.size(), 3U);
}

TEST_F(Chests, TapRevealsTheTilesAndTheNextChestShowsOnlyItsOwn) {
    EnterMenuWithKeys(5, 5);
    Tap("NormalChest");
    EXPECT_EQ(PictureAt("ChestReward/Box/Chest"), "chest1");
    EXPECT_EQ(Find("MainCamera"), nullptr);
    EXPECT_EQ(Find("Accept"), nullptr);
    Tap(CenterOf(Element("Play")));  // Below the chest, where the menu lies behind the popup.
    // Neither the tap on Play nor the Back key may get through the closed box: the next tap still
    // has to find it.
    Press(Key::Back);
    Tap("ChestReward/Box");
    EXPECT_EQ(Find("ChestReward/Box"), nullptr);
    // One tile for coins, one for cards and three for gear.
    EXPECT_EQ(TileCount(), 5U);
    const int coins = Given("CoinTile");
    EXPECT_THAT(coins, AllOf(Ge(120), Le(125)));
    const int cards = Given("CardTile");
    EXPECT_THAT(cards, AllOf(Ge(1), Le(2)));
    EXPECT_EQ(TextOf("CardTile/Progress"), Format("{}/3", cards));
    EXPECT_EQ(TextOf("CardTile/FighterLevel"), "1");
    EXPECT_EQ(CountLogged("Invalid ID : 1003"), 1);
    // The cast keeps this from being an integer division, which would give 0 for one card or two.
    EXPECT_FLOAT_EQ(Element("CardTile/Fill").Get<Image>().fillAmount, static_cast<float>(cards) / 3);
    std::vector<std::string> frames;
    // The coin and card tiles are children of the same element, so the gear is picked out by name.
    // The order of the frames counts: the two draws from all gear come first.
    for (const auto& tile : Element("ChestReward/Rewards").Children()) {
        if (tile->Name() == "ItemTile")
            frames.push_back(tile->FindDescendant("Frame")->Get<Image>().sprite->Name());
    }
    EXPECT_THAT(frames, ElementsAre("ItemBox_1", "ItemBox_1", "ItemBox_3")) << "two common, one rare";
    Tap("Accept");
    EXPECT_NE(Find("MainCamera"), nullptr);
    EXPECT_EQ(TextOf("Gold/Amount"), std::to_string(coins));

    Tap("RareChest");
    EXPECT_EQ(PictureAt("ChestReward/Box/Chest"), "chest2");
    Tap("ChestReward/Box");
    EXPECT_EQ(TileCount(), 1U);
    const int more = Given("CardTile");
    EXPECT_THAT(more, AllOf(Ge(3), Le(6)));
    // Progress adds up over chests and is not cut at the need: 2 cards and then 6 read "8/3".
    EXPECT_EQ(TextOf("CardTile/Progress"), Format("{}/3", cards + more));
    // Two seconds give a late change of scene, set off by the earlier tap on Play, time to show
    // itself.
    RunFor(2);
    EXPECT_EQ(CurrentScene(), SceneIndex::MainMenu);
}

TEST_F(Chests, FighterAtTheTopLevelStillGetsTheCards) {
    EnterMenuWithKeys(0, 5);
    Player().AddNewCharacter("1003", false);
    // Starts at level 1 and stops below kMaxLevel, so the last call is the one that reaches the
    // top, shown as 30.
    for (int level = 1; level < kMaxLevel; ++level) Player().LevelUpCharacter("1003", false);
    Tap("RareChest");
    Tap("ChestReward/Box");
    EXPECT_EQ(TextOf("CardTile/FighterLevel"), "30");
    EXPECT_EQ(TextOf("CardTile/Progress"), "MAX/MAX");
    EXPECT_THAT(Given("CardTile"), AllOf(Ge(3), Le(6)));
    // The whole count equals this chest's tile, so the level-ups left no cards behind and the top
    // level turned none away.
    EXPECT_EQ(Player().GetCharacterCardCount("1003"), Given("CardTile"));
}

TEST_F(Chests, TooFewKeysOpenNothingAndTwoFingersOpenOneChest) {
    EnterMenuWithKeys(4, 5);
    Tap("NormalChest");
    EXPECT_EQ(CountLogged("Not Enough Normal Key - Need: 5"), 1);
    EXPECT_EQ(TextOf("NormalChest/Count"), "4/5");

    Player().GetNormalKey(1);
    // Both chests could be paid for by now, with 5 rare keys for a price of 4 and 5 normal keys
    // for 5. Only the first finger's chest opens: 5 - 4 leaves 1 rare key, and the normal ones
    // stay.
    TapTogether("RareChest", "NormalChest");
    Tap("ChestReward/Box");
    Tap("Accept");
    EXPECT_EQ(Held(), (Purse{0, 0, 5, 1}));
    EXPECT_EQ(PopupController::Instance().Peek(), nullptr);
}

// The shop counts chests from 0 while the table's Number starts at 1, so Chest3 is row 4. Chest2,
// the epic one, has no price to list. "Gear x3" is the sum of both item counts, 2 + 1.
TEST_F(Chests, ShopListsWhatEachChestHoldsAndCosts) {
    EnterShop();
    struct Shelf {
        const char* chest;
        const char* price;
        const char* coins;  // "" where the row is left out.
        const char* items;
        const char* cards;
    };
    for (const auto& [chest, price, coins, items, cards] : {
             // The element type is deduced from this first entry alone, so it has to name Shelf.
             Shelf{"Chest0", "10", "120 ~ 125 Gold", "Gear x3", "Card x1 ~ 2"},
             {"Chest1", "30", "", "", "Card x3 ~ 6"},
             {"Chest3", "40", "", "", "Card x7 ~ 8"},
             {"Chest4", "45", "", "", "Card x9 ~ 11"},
         }) {
        SCOPED_TRACE(chest);
        EXPECT_EQ(TextOf(Format("{}/Buy/Price", chest)), price);
        for (const auto& [row, text] : {std::pair("Coins", coins), {"Items", items}, {"Cards", cards}}) {
            // A missing row is read as the empty text that the list above gives for it, so one
            // comparison covers rows shown and rows left out.
            const SceneObject* shown = Find(Format("{}/{}/Amount", chest, row));
            EXPECT_EQ(shown != nullptr ? shown->Get<Text>().text : "", text) << row;
        }
    }
}

TEST_F(Chests, ShopSellsAChestForExactlyItsPrice) {
    EnterShop(0, 30);
    ChooseOffer(*this, "Chest1");
    EXPECT_EQ(TextOf("ChestPopup/Banner/Title"), TextOf("Chest1/Title"));
    EXPECT_EQ(Find("ChestPopup/Items"), nullptr);
    EXPECT_EQ(TextOf("ChestPopup/Cards/Amount"), "Card x3 ~ 6");

    Tap("Confirm");
    Tap("ChestReward/Box");
    // Read before Accept, which closes the popup that holds the tile.
    const int cards = Given("CardTile");
    Tap("Accept");
    EXPECT_EQ(TextOf("TopBar/Gems/Amount"), "0");
    EXPECT_THAT(cards, AllOf(Ge(3), Le(6)));
    EXPECT_EQ(Player().GetCharacterCardCount("1003"), cards);
    EXPECT_EQ(CountLogged("Purchase : GEM_30 OPEN CHEST"), 1);
    EXPECT_EQ(PopupController::Instance().Peek(), nullptr);
}

// A price of 0 is still a price, unlike the -1 of a chest that is not for sale: the player comes
// with no gems and gets the cards.
TEST_F(Chests, ChestPricedAtNoGemsIsGivenAway) {
    SetCells("BoxDatas", "5", {{"GemCount", "0"}});
    Restart();
    EnterShop();
    EXPECT_EQ(TextOf("Chest4/Buy/Price"), "0");
    Buy("Chest4");
    Tap("ChestReward/Box");
    Tap("Accept");
    EXPECT_THAT(Player().GetCharacterCardCount("1003"), AllOf(Ge(9), Le(11)));
    EXPECT_EQ(CountLogged("Purchase : GEM_0 OPEN CHEST"), 1);
}

// With 100 gems the refusal cannot be for want of money. Both ways in are tried, the button and
// the manager's own call. A price of -1 taken literally would leave 101 gems.
TEST_F(Chests, ChestThatIsNotForSaleIsRefused) {
    EnterShop(0, 100);
    ChooseOffer(*this, "Chest2");
    EXPECT_EQ(Find("ChestPopup"), nullptr);
    EXPECT_FALSE(
        Element("ChestManager").Get<ChestManager>().OpenChestByGem(static_cast<int>(ChestType::Epic)));
    EXPECT_EQ(Held(), (Purse{0, 100, 0, 0}));
}

using ShippedChests = ShopTest;

TEST_F(ShippedChests, TilesOfEveryChestFitBetweenTitleAndButtonOnTheNarrowestScreen) {
    engine->SetWindowPixels({960, 720});
    EnterShop(0, 100'000);
    const auto areaOf = [](const SceneObject& element) { return element.Get<UiRect>().ScreenRect(); };
    for (int type = 0; type < static_cast<int>(ChestType::None); ++type) {
        Buy(Format("Chest{}", type));
        Tap("ChestReward/Box");
        // Heights grow upwards, so the room runs from the top edge of the button to the bottom
        // edge of the title. A tile is an upright rectangle, so testing two opposite corners is
        // enough.
        const Rect room{{0, areaOf(Element("Accept")).max.y}, {960, areaOf(Element("TitleBanner")).min.y}};
        for (const auto& tile : Element("ChestReward/Rewards").Children()) {
            EXPECT_TRUE(room.Contains(areaOf(*tile).min) && room.Contains(areaOf(*tile).max)) << type;
        }
        Tap("Accept");
    }
}

// The expected numbers come from the loaded data rather than from literals, so the test holds when
// the key prices are tuned.
TEST_F(ShippedChests, KeyCountersOfTheMenuAreFullExactlyWhenAChestOpens) {
    EnterMenu();
    EXPECT_EQ(TextOf("NormalChest/Count"), Format("0/{}", Data().GetChestRequireKey(ChestType::Normal)));
    EXPECT_EQ(TextOf("RareChest/Count"), Format("0/{}", Data().GetChestRequireKey(ChestType::Rare)));
}

}  // namespace
}  // namespace thicket
