#include <set>

#include "data/levels.h"
#include "lobby/chests/chest_manager.h"
#include "lobby/popup_controller.h"
#include "lobby/shop/shop_test.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_rect.h"

namespace thicket {
namespace {

// Every chest holds cards of Baba, and the epic one is not for sale.
class Chests : public ShopTest {
protected:
    void SetUp() override {
        ReplaceAsset("Datas/BoxDatas.csv",
                     "Number,Class,KeyCount,GemCount,Cardmin,Cardmax,ItemCount1,ItemCount2,Coinmin,Coinmax\n"
                     "1,Normal,5,10,1,1,2,1,120,120\n"
                     "2,Rare,5,30,3,3,0,0,0,0\n"
                     "3,Epic,-1,-1,1,1,0,0,0,0\n"
                     "4,Char,-1,40,1,1,0,0,0,0\n"
                     "5,Item,-1,40,1,1,0,0,0,0");
        ReplaceAsset("Datas/BoxrewardDatas.csv",
                     "Number,Class,Type,Appearance,Reward,Available\n"
                     "1,None,Charcard,1,1003,1\n"
                     "2,Rare,Item,1,2107,1");
        SetCells("CharexpData", "Cards", {{"1", "2"}});
        Restart();
    }

    void EnterMenuWithKeys(int normal, int rare) {
        EnterMenu();
        Player().GetNormalKey(normal);
        Player().GetRareKey(rare);
    }

    static std::size_t TileCount() { return Element("ChestReward/Rewards").Children().size(); }
};

TEST_F(Chests, AllOfAPaidChestIsSavedInTheFrameThatOpensIt) {
    EnterMenuWithKeys(6, 0);
    const Vector2 chest = CenterOf(Element("NormalChest"));
    Hold(0, chest);
    Lift(0, chest);

    Restart();
    EnterMenu();
    EXPECT_EQ(Held(), (Purse{120, 0, 1, 0}));
    EXPECT_EQ(Player().GetCharacterCardCount("1003"), 1);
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
    Press(Key::Back);
    Tap("ChestReward/Box");
    EXPECT_EQ(Find("ChestReward/Box"), nullptr);
    EXPECT_EQ(TileCount(), 5U);
    EXPECT_EQ(TextOf("CoinTile/Count"), "+120");
    EXPECT_EQ(TextOf("CardTile/Progress"), "1/2");
    EXPECT_EQ(TextOf("CardTile/FighterLevel"), "1");
    EXPECT_EQ(CountLogged("Invalid ID : 1003"), 1);
    EXPECT_FLOAT_EQ(Element("CardTile/Fill").Get<Image>().fillAmount, 0.5f);
    EXPECT_EQ(PictureAt("ItemTile/Frame"), "ItemBox_3");
    Tap("Accept");
    EXPECT_NE(Find("MainCamera"), nullptr);
    EXPECT_EQ(TextOf("Gold/Amount"), "120");

    Tap("RareChest");
    EXPECT_EQ(PictureAt("ChestReward/Box/Chest"), "chest2");
    Tap("ChestReward/Box");
    EXPECT_EQ(TileCount(), 1U);
    EXPECT_EQ(TextOf("CardTile/Count"), "+3");
    EXPECT_EQ(TextOf("CardTile/Progress"), "4/2");
    RunFor(2);
    EXPECT_EQ(CurrentScene(), SceneIndex::MainMenu);
}

TEST_F(Chests, FighterAtTheTopLevelStillGetsTheCards) {
    EnterMenuWithKeys(0, 5);
    Player().AddNewCharacter("1003", false);
    for (int level = 1; level < kMaxLevel; ++level) Player().LevelUpCharacter("1003", false);
    Tap("RareChest");
    Tap("ChestReward/Box");
    EXPECT_EQ(TextOf("CardTile/FighterLevel"), "30");
    EXPECT_EQ(TextOf("CardTile/Progress"), "MAX/MAX");
    EXPECT_EQ(Player().GetCharacterCardCount("1003"), 3);
}

TEST_F(Chests, TooFewKeysOpenNothingAndTwoFingersOpenOneChest) {
    EnterMenuWithKeys(4, 5);
    Tap("NormalChest");
    EXPECT_EQ(CountLogged("Not Enough Normal Key - Need: 5"), 1);
    EXPECT_EQ(TextOf("NormalChest/Count"), "4/5");

    Player().GetNormalKey(1);
    TapTogether("RareChest", "NormalChest");
    Tap("ChestReward/Box");
    Tap("Accept");
    EXPECT_EQ(Held(), (Purse{0, 0, 5, 0}));
    EXPECT_EQ(PopupController::Instance().Peek(), nullptr);
}

TEST_F(Chests, ShopListsWhatAChestHoldsAndSellsItForExactlyItsPrice) {
    EnterShop(0, 30);
    EXPECT_EQ(TextOf("Chest0/Coins/Amount"), "120 ~ 120 Gold");
    EXPECT_EQ(TextOf("Chest0/Items/Amount"), "Gear x3");
    EXPECT_EQ(Find("Chest1/Coins"), nullptr);
    ChooseOffer(*this, "Chest1");
    EXPECT_EQ(TextOf("ChestPopup/Banner/Title"), TextOf("Chest1/Title"));
    EXPECT_EQ(Find("ChestPopup/Items"), nullptr);
    EXPECT_EQ(TextOf("ChestPopup/Cards/Amount"), "Card x3 ~ 3");

    Tap("Confirm");
    Tap("ChestReward/Box");
    Tap("Accept");
    EXPECT_EQ(TextOf("TopBar/Gems/Amount"), "0");
    EXPECT_EQ(Player().GetCharacterCardCount("1003"), 3);
    EXPECT_EQ(CountLogged("Purchase : GEM_30 OPEN CHEST"), 1);
    EXPECT_EQ(PopupController::Instance().Peek(), nullptr);
}

TEST_F(Chests, ChestPricedAtNoGemsIsGivenAway) {
    SetCells("BoxDatas", "5", {{"GemCount", "0"}});
    Restart();
    EnterShop();
    EXPECT_EQ(TextOf("Chest4/Buy/Price"), "0");
    Buy("Chest4");
    Tap("ChestReward/Box");
    Tap("Accept");
    EXPECT_EQ(Player().GetCharacterCardCount("1003"), 1);
    EXPECT_EQ(CountLogged("Purchase : GEM_0 OPEN CHEST"), 1);
}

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
        const Rect room{{0, areaOf(Element("Accept")).max.y}, {960, areaOf(Element("TitleBanner")).min.y}};
        for (const auto& tile : Element("ChestReward/Rewards").Children()) {
            EXPECT_TRUE(room.Contains(areaOf(*tile).min) && room.Contains(areaOf(*tile).max)) << type;
        }
        Tap("Accept");
    }
}

TEST_F(ShippedChests, KeyCountersOfTheMenuAreFullExactlyWhenAChestOpens) {
    EnterMenu();
    EXPECT_EQ(TextOf("NormalChest/Count"), Format("0/{}", Data().GetChestRequireKey(ChestType::Normal)));
    EXPECT_EQ(TextOf("RareChest/Count"), Format("0/{}", Data().GetChestRequireKey(ChestType::Rare)));
}

}  // namespace
}  // namespace thicket
