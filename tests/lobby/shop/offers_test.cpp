/*
 * Buys the shop's single offers through their confirmation popup and checks the purse, the top
 * bar, the receipt and the purchase log. The tests write prices and rewards straight into the
 * offer boxes, so their sums do not hang on the shop's tuning. Boxes can only be set once the shop
 * is open, which is why the terms follow the entry and are set again after a return that buys.
 * Refused, doubled and interrupted purchases are covered as well.
 */
#include "lobby/popup_controller.h"
#include "lobby/shop/base_shop_box.h"
#include "lobby/shop/shop_test.h"

namespace thicket {
namespace {

class Shop : public ShopTest {
protected:
    // Returns the live component, so a value written through it changes the offer on the open
    // screen.
    static BaseShopBox& Box(std::string_view name) { return Element(name).Get<BaseShopBox>(); }

    void OpenShop(int gold = 0, int gems = 0) {
        EnterShop(gold, gems);
        SetTerms();
    }

    // For this visit the offers have these prices and amounts, however the shop's own are tuned.
    static void SetTerms() {
        for (const auto& [offer, price, reward] : {std::tuple("Daily0", 0, 12),
                                                   {"NormalKeys", 150, 5},
                                                   {"RareKeys", 450, 4},
                                                   {"Gold0", 10, 160},
                                                   {"Gold2", 80, 1500}}) {
            Box(offer).price = price;
            Box(offer).reward = reward;
        }
        // The daily cards get a price only. Their reward is the one card that the day's list
        // names.
        Box("Daily2").price = 50;
        Box("Daily3").price = 3;
    }
};

// The purse is carried from sale to sale, so the order of the rows matters. From 600 gold and 80
// gems, the free gems make 92, the keys take 150 and 450 gold, and the gold packs take 10 and 80
// gems, which ends at 1660 gold and 2 gems.
TEST_F(Shop, EachOfferTakesItsPriceGrantsItsRewardAndSaysSo) {
    const struct {
        std::string offer;
        std::string currency;  // The picture by its price, if it has one.
        std::string price;
        Purse heldAfter;
        std::string receipt;
        std::string event;
    } sales[] = {
        {"Daily0", "", "FREE", {600, 92, 0, 0}, "12 Gems", ""},
        {"NormalKeys", "icon_coin", "150", {450, 92, 5, 0}, "5 Normal Keys", "GOLD_150 KEY1_5"},
        {"RareKeys", "icon_coin", "450", {0, 92, 5, 4}, "4 Rare Keys", ""},
        {"Gold0", "icon_gem", "10", {160, 82, 5, 4}, "160 Gold", "GEM_10 GOLD_160"},
        {"Gold2", "icon_gem", "80", {1660, 2, 5, 4}, "1500 Gold", "GEM_80 GOLD_1500"},
    };
    OpenShop(600, 80);
    EXPECT_EQ(TextOf("TopBar/Gold/Amount"), "600");
    EXPECT_EQ(TextOf("TopBar/Gems/Amount"), "80");
    for (const auto& sale : sales) {
        SCOPED_TRACE(sale.offer);
        // Cleared for each sale, so that the count below sees this purchase alone.
        log.clear();
        EXPECT_EQ(PictureAt(sale.offer + "/Buy/Currency"), sale.currency);
        EXPECT_EQ(TextOf(sale.offer + "/Buy/Price"), sale.price);
        // Stops at the confirmation instead of using Buy, because the popup's words, picture and
        // price are compared with the offer before Confirm is tapped.
        ChooseOffer(*this, sale.offer);
        EXPECT_EQ(TextOf("SinglePopup/Words"), TextOf(sale.offer + "/Title")) << "the confirmation names it";
        EXPECT_EQ(PictureAt("SinglePopup/Picture"), PictureAt(sale.offer + "/Picture"));
        EXPECT_EQ(PictureAt("Confirm/Currency"), sale.currency);
        EXPECT_EQ(TextOf("Confirm/Price"), sale.price);
        Tap("Confirm");
        EXPECT_EQ(Held(), sale.heldAfter);
        EXPECT_EQ(TextOf("TopBar/Gold/Amount"), std::to_string(sale.heldAfter[0]));
        EXPECT_EQ(TextOf("TopBar/Gems/Amount"), std::to_string(sale.heldAfter[1]));
        EXPECT_EQ(TextOf("ClearPopup/Words"), sale.receipt);
        EXPECT_EQ(CountLogged("Purchase : " + sale.event), sale.event.empty() ? 0 : 1);
        Tap("ClearPopup/OK");
    }
}

TEST_F(Shop, DailyCardsUnlockAFighterThenAddCardsAndStaySoldOutUntilTomorrow) {
    EnterMenu();
    // The day's cards are fixed before the shop opens, all three for the same fighter. The money
    // added next covers Daily2 and Daily3 exactly, so the purse ends empty.
    Data().DailyShopData().SetDailyCharacterCards({"1003", "1003", "1003"});
    Player().GetGold(50);
    Player().GetGem(3);
    Tap("Shop");
    SetTerms();
    EXPECT_EQ(TextOf("TopBar/Title"), "Shop");
    EXPECT_EQ(TextOf("DailyShelf/Title"), "Daily Deals");
    EXPECT_EQ(TextOf("Daily2/Title"), "Baba");
    EXPECT_EQ(PictureAt("Daily2/Picture"), "token_baba");
    for (const auto& [offer, event] :
         {std::pair("Daily1", "FREE"), {"Daily2", "GOLD_50"}, {"Daily3", "GEM_3"}}) {
        Buy(offer);
        EXPECT_EQ(CountLogged(Format("Purchase : {} CARD_1003_1", event)), 1);
        // Back closes the receipt, so that the next try reaches the offer itself. Sold out, it
        // must not even ask for confirmation.
        Press(Key::Back);
        ChooseOffer(*this, offer);
        EXPECT_EQ(Find("SinglePopup"), nullptr);
    }

    Restart();
    EnterShop();
    EXPECT_EQ(Held(), Purse{});
    // Three cards were bought, but the first one unlocked the fighter, so only two are counted.
    EXPECT_EQ(Player().GetCharacterCardCount("1003"), 2);
    EXPECT_NE(Find("Daily1/SoldOut"), nullptr);
    EXPECT_EQ(Find("Daily0/SoldOut"), nullptr);

    // The day turns while the game runs. Leaving the shop and coming back must be enough to renew
    // the offers, without a restart.
    now = DateTime::Of(2026, 3, 4);
    Tap("Home");
    EXPECT_FALSE(Data().isSceneAnimation);
    Tap("Shop");
    EXPECT_EQ(Find("SoldOut"), nullptr);
}

// One gold short of Daily2 and one gem short of Daily3. Chest0 is not among the set terms, so its
// own price has to stay above 2 gems.
TEST_F(Shop, PriceThatCannotBePaidChangesNothing) {
    OpenShop(49, 2);
    for (const char* offer : {"Daily2", "Daily3", "NormalKeys", "Chest0", "Gold0"}) {
        SCOPED_TRACE(offer);
        Buy(offer);
        Tap("NotEnoughPopup/OK");
        // An empty stack shows that the confirmation went away too, not just the notice on top of
        // it.
        EXPECT_EQ(PopupController::Instance().Peek(), nullptr);
    }
    EXPECT_EQ(Held(), (Purse{49, 2, 0, 0}));
    EXPECT_EQ(Player().OwnCharacterDictionary().size(), 1U);
    EXPECT_EQ(Find("SoldOut"), nullptr);
    EXPECT_EQ(CountLogged("Purchase"), 0);
}

// 1000 gold would pay for either offer, so the refusal comes from the kind of reward or currency.
// If payment came first, the keys would have cost 150.
TEST_F(Shop, OfferWithAnUnknownRewardOrCurrencyIsRefusedBeforePayment) {
    OpenShop(1000);
    Box("NormalKeys").rewardType = RewardType::SKIN;
    Box("RareKeys").cashType = CashType::KEY1;
    for (const char* offer : {"NormalKeys", "RareKeys"}) {
        Buy(offer);
        Tap("NotEnoughPopup/OK");
    }
    EXPECT_EQ(Held(), (Purse{1000, 0, 0, 0}));
}

// Three rounds from 1000 gold: two fingers on Confirm pay 150 once, Close beats Confirm in the
// same frame, and a double tap pays once more, which leaves 700 and 10 keys.
TEST_F(Shop, FastTapsAndTwoFingersBuyOnce) {
    OpenShop(1000);
    TapTogether("NormalKeys/Buy", "RareKeys/Buy");
    TapTogether("Confirm", "Confirm");
    Tap("ClearPopup/OK");

    ChooseOffer(*this, "NormalKeys");
    TapTogether("SinglePopup/Close", "Confirm");
    EXPECT_EQ(Held(), (Purse{850, 0, 5, 0}));

    ChooseOffer(*this, "NormalKeys");
    // The place is kept because the button is gone after the first tap. The second tap lands on
    // whatever has taken its place, and the stack is empty afterwards without a separate tap on
    // OK.
    const Vector2 confirm = CenterOf(Element("Confirm"));
    Tap(confirm);
    Tap(confirm);
    EXPECT_EQ(Held(), (Purse{700, 0, 10, 0}));
    EXPECT_EQ(PopupController::Instance().Peek(), nullptr);
    EXPECT_EQ(CountLogged("팝업 스택 에러"), 0);
}

// The offer is pressed in the same frame as Home. Had its popup stayed on the stack, Back on the
// menu would not bring up the exit popup. The single reward of 12 gems shows that the first press
// bought nothing.
TEST_F(Shop, PopupOpenedWhileLeavingDoesNotBlockTheNextScreen) {
    OpenShop();
    TapTogether("Home", "Daily0/Buy");
    Press(Key::Back);
    Tap("ExitPopup/Close");
    Tap("Shop");
    SetTerms();
    Buy("Daily0");
    Tap("ClearPopup/OK");
    EXPECT_EQ(Find("ClearPopup"), nullptr);
    EXPECT_EQ(Held(), (Purse{0, 12, 0, 0}));
}

}  // namespace
}  // namespace thicket
