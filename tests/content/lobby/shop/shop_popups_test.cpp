/*
 * Walks from the menu to a confirmed offer that cannot be paid, then compares the refusal popup's
 * message and hints with the expected texts and icons.
 */
#include "platform/format.h"
#include "support/lobby_test.h"

namespace thicket {
namespace {

class ShopPopups : public LobbyTest {};

TEST_F(ShopPopups, PriceThatCannotBePaidIsToldWithWhereGoldAndGemsComeFrom) {
    EnterMenu();
    Tap("Shop");
    ChooseOffer(*this, "NormalKeys");
    Tap("Confirm");
    EXPECT_EQ(TextOf("NotEnoughPopup/Message"), "Not enough gold or gems.");
    const struct {
        const char* hint;
        const char* icon;
        const char* words;
    } hints[] = {{"GoldHint", "icon_coin", "Earn gold in matches and quests."},
                 {"GemHint", "icon_gem", "Pick up free gems here every day."}};
    // Each row's first string is also a path segment, so "GoldHint" leads to
    // "NotEnoughPopup/GoldHint/Icon" and "NotEnoughPopup/GoldHint/Label".
    for (const auto& [hint, icon, words] : hints) {
        const std::string path = Format("NotEnoughPopup/{}/", hint);
        EXPECT_EQ(PictureAt(path + "Icon"), icon);
        EXPECT_EQ(TextOf(path + "Label"), words);
    }
}

}  // namespace
}  // namespace thicket
