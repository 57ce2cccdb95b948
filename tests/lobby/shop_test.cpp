/*
 * Runs purchases in the shop at the prices and amounts that the shop itself sets, so tuning an
 * offer means changing the sums here. Choose scrolls to an offer and presses its button, Buy also
 * confirms, and the tests then compare the purse, the receipt and the log. They also cover
 * sold-out offers, refusals and touches that arrive together.
 */
#include "shop_test.h"

#include "data/data_controller.h"
#include "lobby/popup_controller.h"
#include "lobby/shop/base_shop_box.h"

namespace thicket {
namespace {

class Shop : public ShopTest {
protected:
    // Gives write access to the offer on the open screen, so it is of use only after EnterShop.
    static BaseShopBox& Box(std::string_view name) { return Element(name).Get<BaseShopBox>(); }
};

// Each row starts from the purse that the row before it left. The gems go 80, 90, 80 and 0, so the
// last pack can only be paid because the free 10 came first.
TEST_F(Shop, EachOfferTakesItsPriceGrantsItsRewardAndSaysSo) {
    const struct {
        std::string offer;
        Purse heldAfter;
        std::string receipt;
        std::string event;
    } sales[] = {
        {"Daily0", {600, 90, 0, 0}, "10 Gems", ""},
        {"NormalKeys", {450, 90, 5, 0}, "5 Normal Keys", "GOLD_150 KEY1_5"},
        {"RareKeys", {0, 90, 5, 5}, "5 Rare Keys", ""},
        {"Gold0", {150, 80, 5, 5}, "150 Gold", "GEM_10 GOLD_150"},
        {"Gold2", {1650, 0, 5, 5}, "1500 Gold", "GEM_80 GOLD_1500"},
    };
    EnterShop(600, 80);
    for (const auto& sale : sales) {
        SCOPED_TRACE(sale.offer);
        log.clear();
        Buy(sale.offer);
        EXPECT_EQ(Held(), sale.heldAfter);
        EXPECT_EQ(TextOf("TopBar/Gold/Amount"), std::to_string(sale.heldAfter[0]));
        EXPECT_EQ(TextOf("TopBar/Gems/Amount"), std::to_string(sale.heldAfter[1]));
        EXPECT_EQ(TextOf("ClearPopup/Words"), sale.receipt);
        // A sale with no event looks for the bare prefix and expects no line at all.
        EXPECT_EQ(CountLogged("Purchase : " + sale.event), sale.event.empty() ? 0 : 1);
        Tap("ClearPopup/OK");
    }
}

TEST_F(Shop, DailyCardsUnlockAFighterThenAddCardsAndStaySoldOutUntilTomorrow) {
    EnterMenu();
    // Set before the shop is entered, so that the shelf is filled from this list.
    DataController::Instance().DailyShopData().SetDailyCharacterCards({"1003", "1003", "1003"});
    Player().GetGold(50);
    Player().GetGem(3);
    Tap("Shop");
    EXPECT_EQ(TextOf("Daily2/Title"), "Baba");
    for (const auto& [offer, event] :
         {std::pair("Daily1", "FREE"), {"Daily2", "GOLD_50"}, {"Daily3", "GEM_3"}}) {
        Buy(offer);
        EXPECT_EQ(CountLogged(Format("Purchase : {} CARD_1003_1", event)), 1);
        Press(Key::Back);
        Choose(offer);
        EXPECT_EQ(Find("SinglePopup"), nullptr);
    }

    Restart();
    EnterShop();
    EXPECT_EQ(Held(), Purse{});
    // The free card unlocked Baba, and the two paid ones were added to the count.
    EXPECT_EQ(Player().GetCharacterCardCount("1003"), 2);
    EXPECT_NE(Find("Daily1/SoldOut"), nullptr);
    EXPECT_EQ(Find("Daily0/SoldOut"), nullptr);

    now = DateTime::Of(2026, 3, 4);
    Tap("Home");
    EXPECT_FALSE(DataController::Instance().isSceneAnimation);
    Tap("Shop");
    // Searched by its bare name, so that a mark left on any offer would be found.
    EXPECT_EQ(Find("SoldOut"), nullptr);
}

// 49 gold and 2 gems are each one below the price of a daily card, 50 gold and 3 gems.
TEST_F(Shop, PriceThatCannotBePaidChangesNothing) {
    EnterShop(49, 2);
    for (const char* offer : {"Daily2", "Daily3", "NormalKeys", "Chest0", "Gold0"}) {
        SCOPED_TRACE(offer);
        Buy(offer);
        Tap("NotEnoughPopup/OK");
        EXPECT_EQ(PopupController::Instance().Peek(), nullptr);
    }
    EXPECT_EQ(Held(), (Purse{49, 2, 0, 0}));
    // Still the one fighter of a new player: the refused cards unlocked nobody.
    EXPECT_EQ(Player().OwnCharacterDictionary().size(), 1U);
    EXPECT_EQ(Find("SoldOut"), nullptr);
    EXPECT_EQ(CountLogged("Purchase"), 0);
}

TEST_F(Shop, OfferWithAnUnknownRewardOrCurrencyIsRefusedBeforePayment) {
    EnterShop(1000);
    // Only the kinds are changed. The prices stay within 1000 gold, so money is no reason to
    // refuse.
    Box("NormalKeys").rewardType = RewardType::SKIN;
    Box("RareKeys").cashType = CashType::KEY1;
    for (const char* offer : {"NormalKeys", "RareKeys"}) {
        Buy(offer);
        Tap("NotEnoughPopup/OK");
    }
    EXPECT_EQ(Held(), (Purse{1000, 0, 0, 0}));
}

TEST_F(Shop, FastTapsAndTwoFingersBuyOnce) {
    EnterShop(1000);
    TapTogether("NormalKeys/Buy", "RareKeys/Buy");
    TapTogether("Confirm", "Confirm");
    Tap("ClearPopup/OK");

    Choose("NormalKeys");
    // Close is touched first and wins, so the purse still shows only the first purchase, 1000 -
    // 150.
    TapTogether("SinglePopup/Close", "Confirm");
    EXPECT_EQ(Held(), (Purse{850, 0, 5, 0}));

    Choose("NormalKeys");
    const Vector2 confirm = CenterOf(Element("Confirm"));
    Tap(confirm);
    Tap(confirm);
    EXPECT_EQ(Held(), (Purse{700, 0, 10, 0}));
    EXPECT_EQ(PopupController::Instance().Peek(), nullptr);
    EXPECT_EQ(CountLogged("팝업 스택 에러"), 0);
}

TEST_F(Shop, PopupOpenedWhileLeavingDoesNotBlockTheNextScreen) {
    EnterShop();
    // Both touches fall in one frame, so an offer is opened on a screen that is already being
    // left.
    TapTogether("Home", "Daily0/Buy");
    Press(Key::Back);
    Tap("ExitPopup/Close");
    Tap("Shop");
    Buy("Daily0");
    Tap("ClearPopup/OK");
    EXPECT_EQ(Find("ClearPopup"), nullptr);
    EXPECT_EQ(Held(), (Purse{0, 10, 0, 0}));
}

}  // namespace
}  // namespace thicket
