/*
 * Checks the options popup: its tabs, sound switches, language choice and the marks on its other
 * settings. The fixture opens the popup before each test, and a test that restarts the game calls
 * Open again. Sound switches take effect when their slide ends, so those tests let time pass
 * before they look.
 */
#include "core/sound_controller.h"
#include "platform/animation/animator.h"
#include "platform/scene/scenes.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "support/lobby_test.h"

namespace thicket {
namespace {

class Options : public LobbyTest {
protected:
    Options() { Open(); }

    void Open() {
        EnterMenu();
        Tap("Options");
    }

    static bool IsMarked(std::string_view choice) { return Element(choice).Get<Button>().image->IsEnabled(); }

    // The colours of the choices' buttons, by the names of their sprites.
    static std::vector<std::string> Colours(std::initializer_list<std::string_view> choices) {
        // Takes what lies between the first and the last underscore: "rectangle_orange_shadow"
        // gives "orange". A name without an underscore comes back whole.
        std::vector<std::string> colours;
        for (const std::string_view choice : choices) {
            const std::string name = PictureAt(choice);
            colours.push_back(name.substr(name.find('_') + 1, name.rfind('_') - name.find('_') - 1));
        }
        return colours;
    }
};

TEST_F(Options, TheOpenTabIsOrangeAndTheChosenLanguageGreenAndTheOthersPlum) {
    EXPECT_THAT(Colours({"General", "Graphics", "Account"}), testing::ElementsAre("orange", "plum", "plum"));
    EXPECT_THAT(Colours({"Korean", "English"}), testing::ElementsAre("plum", "green"));
    Tap("Graphics");
    EXPECT_THAT(Colours({"General", "Graphics", "Account"}), testing::ElementsAre("plum", "orange", "plum"));

    Tap("General");
    Tap("Korean");
    // The new language has reloaded the menu and taken the popup with it, so it must be opened
    // again.
    Tap("Options");
    EXPECT_THAT(Colours({"Korean", "English"}), testing::ElementsAre("green", "plum"));
}

TEST_F(Options, ASwitchMutesWhenItComesToRestAndIsRemembered) {
    Tap("Music");
    // The knob is still sliding, so the sound has not changed yet.
    EXPECT_FALSE(SoundController::Instance()->BGMMute());
    RunFor(0.3f);
    EXPECT_TRUE(SoundController::Instance()->BGMMute());
    EXPECT_FALSE(SoundController::Instance()->SFXMute());

    Restart();
    Open();
    EXPECT_NE(Find("Music/Off"), nullptr);
    EXPECT_LT(CenterOf(Element("Music/Knob")).x, CenterOf(Element("Sound/Knob")).x);
}

TEST_F(Options, ASlideThatIsTurnedBackOrCutShortLeavesTheSoundOn) {
    Tap("Sound");
    Tap("Sound");
    RunFor(0.3f);
    // Two quick taps bring the knob back to where it was, and one message is logged when it rests,
    // not one for each tap.
    EXPECT_EQ(CountLogged("SFX : True"), 1);

    Tap("Sound");
    Tap("OptionPopup/Close");
    Tap("Options");
    // Closing cut the slide short, so the reopened switch shows its knob on the right, the side
    // that means on.
    EXPECT_GT(CenterOf(Element("Sound/Knob")).x, CenterOf(Element("Sound")).x + 50);
    RunFor(0.3f);
    // The shorter text matches any message about this switch, so the count also rules out a late
    // one from the slide that was cut.
    EXPECT_EQ(CountLogged("SFX : "), 1);
}

TEST_F(Options, OnlyAnotherLanguageReloadsTheMenu) {
    const int loads = Scenes::LoadCount();
    Tap("English");
    EXPECT_EQ(Scenes::LoadCount(), loads);
    EXPECT_EQ(TextOf("Shop/Label"), "Shop");

    // Turned off first, so the opening seen below proves that the change of language turns it on
    // again.
    Data().isSceneAnimation = false;
    Tap("Korean");
    EXPECT_EQ(TextOf("Shop/Label"), "상점");
    EXPECT_TRUE(Element("Curtain").Get<Animator>().IsPlaying("Opening"));
    Restart();
    Open();
    EXPECT_EQ(TextOf("OptionPopup/Title"), "설정");
}

TEST_F(Options, TheOtherTabsOnlyMarkAndLogAndAreForgotten) {
    Tap("Graphics");
    Tap("Fps30");
    Tap("Fps60");
    Tap("Medium");
    Tap("High");
    EXPECT_EQ(CountLogged("Target Frame : 30"), 1);
    EXPECT_EQ(CountLogged("Target Frame : 60"), 1);
    EXPECT_EQ(CountLogged("Target Quality : 1"), 1);
    EXPECT_EQ(CountLogged("Target Quality : 2"), 1);
    EXPECT_TRUE(IsMarked("Fps60") && IsMarked("High"));
    EXPECT_FALSE(IsMarked("Fps30") || IsMarked("Medium"));

    Tap("OptionPopup/Close");
    Tap("Options");
    // The popup comes back on its first tab, so the graphics choices are absent until their tab is
    // tapped.
    EXPECT_EQ(Find("Fps60"), nullptr);
    Tap("Graphics");
    EXPECT_FALSE(IsMarked("Fps60") || IsMarked("High"));
}

TEST_F(Options, TheBackKeyOpensTheExitPopupOverIt) {
    Press(Key::Back);
    Tap("ExitPopup/Stay");
    EXPECT_EQ(Find("ExitPopup"), nullptr);
    EXPECT_NE(Find("OptionPopup"), nullptr);
}

}  // namespace
}  // namespace thicket
