/*
 * Follows the nickname field's hint as text is typed and erased: it is off while the field shows
 * letters and back on once two backspaces empty "Mo".
 */
#include "platform/ui/text.h"
#include "support/lobby_test.h"

namespace thicket {
namespace {

class NicknameField : public LobbyTest {};

TEST_F(NicknameField, TheHintGivesWayToTheTypedNameAndComesBackWhenItIsErased) {
    StartAndWaitForMenu();
    const Text& hint = Element("NicknameField/Placeholder").Get<Text>();
    EXPECT_TRUE(hint.IsEnabled());

    Type("Mo");
    EXPECT_EQ(TextOf("NicknameField/Typed"), "Mo");
    EXPECT_FALSE(hint.IsEnabled());

    Type("\b\b");
    EXPECT_EQ(TextOf("NicknameField/Typed"), "");
    EXPECT_TRUE(hint.IsEnabled());
}

}  // namespace
}  // namespace thicket
