/*
 * Plays through the main menu from the first nickname prompt to the start of a match, checking the
 * profile, chests, card progress, music, curtain and exit popup. The tests change the player's
 * data directly and then call ReturnToMenu, which loads the scene again so that it shows the new
 * values. Scenes that a button leads to are often registered with an empty builder, so a test sees
 * the change of scene without the content of the real screen. Time is advanced by RunFor and
 * RunFrames, which lets the checks fall before and after a timed step.
 */
#include "core/scene_changer.h"
#include "core/sound_controller.h"
#include "data/levels.h"
#include "lobby/exit_popup.h"
#include "lobby/main_menu_scene.h"
#include "lobby/texts.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "support/lobby_test.h"

namespace thicket {
namespace {

class MainMenu : public LobbyTest {
protected:
    static const Image& ImageOf(std::string_view path) { return Element(path).Get<Image>(); }

    // Works from the menu itself as well as from another scene. The frames let the change of scene
    // take effect before a test looks for elements.
    void ReturnToMenu() {
        SceneChanger::Instance().ChangeScene(SceneIndex::MainMenu);
        RunFrames(2);
    }
};

TEST_F(MainMenu, AsksForANicknameUntilItHasOneAndShowsItAsPlainText) {
    StartAndWaitForMenu();
    // An empty name is refused and the panel stays in front, so the tap on Options must not open
    // its popup.
    Tap("OK");
    Tap("Options");
    EXPECT_EQ(Find("OptionPopup"), nullptr);

    Tap("NicknameField");
    Type("<color=#FF0000>");
    Tap("OK");
    EXPECT_EQ(Find("NicknamePanel"), nullptr);
    // The name is cut to 12 of the 15 characters typed. What is left still looks like the start of
    // a colour tag, so it has to be drawn as plain text.
    EXPECT_EQ(TextOf("Nickname"), "<color=#FF00");

    Restart();
    StartAndWaitForMenu();
    EXPECT_EQ(Find("NicknamePanel"), nullptr);
    EXPECT_EQ(TextOf("Nickname"), "<color=#FF00");
    EXPECT_FALSE(Element("Nickname").Get<Text>().isRich);
}

TEST_F(MainMenu, TheNicknamePanelCannotBePutAwayAndTakesTypingAsSoonAsItShows) {
    StartAndWaitForMenu();
    EXPECT_EQ(Find("NicknamePanel/Close"), nullptr);
    // Typed without a tap on the field first, so the field must already have the focus.
    Type("Mo");
    Tap("OK");
    EXPECT_EQ(Find("NicknamePanel"), nullptr);
    EXPECT_EQ(TextOf("Nickname"), "Mo");
}

TEST_F(MainMenu, EachButtonReadsItsOwnCaption) {
    EnterMenu();
    for (const auto& [button, code] :
         std::initializer_list<std::pair<std::string, const char*>>{{"Fighters", "20001"},
                                                                    {"Equipment", "20002"},
                                                                    {"Quests", "20003"},
                                                                    {"Shop", "20004"},
                                                                    {"MapForest", "20005"},
                                                                    {"MapIce", "20006"},
                                                                    {"MapDesert", "20007"},
                                                                    {"Play", "20000"}}) {
        EXPECT_EQ(TextOf(button + "/Label"), LocalText(code)) << button;
    }
}

TEST_F(MainMenu, ShowsTheProfileAndTheChosenFighter) {
    EnterMenu();
    Player().GetGold(1234);
    // GetNormalKey and GetRareKey add to what is held, so the difference is passed to reach an
    // exact total, and it may be negative.
    Player().GetNormalKey(7 - Player().InfoArgs().normalKey);
    Player().GetRareKey(2 - Player().InfoArgs().rareKey);
    Player().AddNewCharacter("1003", true);
    Player().SetCurrentCharacterID("1003");
    Player().AddCharacterCard("1003", 1, true);
    ReturnToMenu();

    const int needed = Data().GetCharLevelupRequire(1)->cards;
    EXPECT_EQ(TextOf("Cards/Count"), Format("{}/{}", Player().GetCharacterCardCount("1003"), needed));
    EXPECT_EQ(TextOf("Gold/Amount"), std::to_string(Player().InfoArgs().gold));
    EXPECT_THAT(Element("Char").Children().at(0)->Name(), testing::HasSubstr("baba"));
    EXPECT_TRUE(Element("Char").FindAllInTree<Animator>().at(0)->IsPlaying("Idle"));

    // A new fighter is at level 1, so kMaxLevel - 1 steps reach the top.
    for (int level = 1; level < kMaxLevel; ++level) Player().LevelUpCharacter("1003", false);
    // Refreshes the profile in place, without loading the scene again.
    MainMenuScene::Instance()->ShowPlayerInfo();
    EXPECT_EQ(TextOf("FighterLevel"), "30");
    EXPECT_EQ(TextOf("Cards/Count"), "MAX/MAX");
}

TEST_F(MainMenu, EachChestCountsItsOwnKeysTowardFiveAndIsFullFromThen) {
    EnterMenu();
    struct Case {
        int normal;
        int rare;
        const char* normalText;
        const char* rareText;
        float normalFill;
        float rareFill;
    };
    // The text shows the true number of keys, while the fill is keys / 5 and stops at 1: 2 keys
    // fill 0.4 and 9 fill it whole. From the first case to the second the normal keys go from 7
    // down to 3, a change of -4.
    for (const auto& [normal, rare, normalText, rareText, normalFill, rareFill] :
         {Case{7, 2, "7/5", "2/5", 1, 0.4f}, {3, 9, "3/5", "9/5", 0.6f, 1}}) {
        Player().GetNormalKey(normal - Player().InfoArgs().normalKey);
        Player().GetRareKey(rare - Player().InfoArgs().rareKey);
        ReturnToMenu();
        EXPECT_EQ(TextOf("NormalChest/Count"), normalText);
        EXPECT_EQ(TextOf("RareChest/Count"), rareText);
        EXPECT_FLOAT_EQ(ImageOf("NormalChest/Fill").fillAmount, normalFill);
        EXPECT_FLOAT_EQ(ImageOf("RareChest/Fill").fillAmount, rareFill);
    }
}

TEST_F(MainMenu, CardProgressCountsTowardTheNextLevelUntilTheTopOne) {
    // The three costs differ, so a lookup one level too low or too high shows up in the text:
    // level 28 must read 16, not 13 or 20.
    SetCells("CharexpData", "Cards", {{"27", "13"}, {"28", "16"}, {"29", "20"}});
    Restart();
    EnterMenu();
    struct Case {
        const char* id;
        int level;
        int cards;
        const char* text;
        float fill;
    };
    // Each case has a fighter of its own, because levels and cards gained in one case would carry
    // over to the next. Four cards of 16 fill 0.25, 24 of 16 stop at 1, and the top level reads
    // MAX whatever is held.
    for (const auto& [id, level, cards, text, fill] : {
             Case{"1002", 28, 4, "4/16", 0.25f},
             {"1003", 28, 24, "24/16", 1},
             {"1004", 29, 7, "7/20", 0.35f},
             {"1005", 29, 20, "20/20", 1},
             {"1006", 30, 7, "MAX/MAX", 1},
         }) {
        SCOPED_TRACE(text);
        Player().AddNewCharacter(id, false);
        for (int step = 1; step < level; ++step) Player().LevelUpCharacter(id, false);
        Player().AddCharacterCard(id, cards, false);
        Player().SetCurrentCharacterID(id);
        ReturnToMenu();
        EXPECT_EQ(TextOf("FighterLevel"), std::to_string(level));
        EXPECT_EQ(TextOf("Cards/Count"), text);
        EXPECT_FLOAT_EQ(ImageOf("Cards/Fill").fillAmount, fill);
    }
}

TEST_F(MainMenu, HomeMusicStartsWithTheOpeningPlaysOnFromTheOtherScreensAndStopsOnPlay) {
    EnterMenu();
    const AudioPlayer& music = *SoundController::Instance()->_bgmPlayer;
    // The play number tells music that went on from music that was started again, which IsPlaying
    // alone cannot do.
    const auto playNumber = [&] { return music.Object().Get<AudioSource>().PlayNumber(); };
    ASSERT_TRUE(music.IsPlaying());
    EXPECT_EQ(music.Clip()->Name(), "SomethingBGM");
    EXPECT_TRUE(music.Loop());
    const auto opening = playNumber();

    Tap("Fighters");
    Tap("Home");
    EXPECT_EQ(CurrentScene(), SceneIndex::MainMenu);
    EXPECT_TRUE(music.IsPlaying());
    // An unchanged number proves that the visit to the other screen did not restart the track.
    EXPECT_EQ(playNumber(), opening);

    // The registered scene builds nothing, so the silence checked below cannot come from a match
    // of its own.
    Scenes::Register(static_cast<int>(SceneIndex::MainPlay_Forest), [](SceneObject&) {});
    Tap("Play");
    // The music lasts as long as the menu does: at 1.4 seconds it still plays, and by 1.6 the map
    // has loaded and it has stopped.
    RunFor(1.4f);
    EXPECT_TRUE(music.IsPlaying());
    RunFor(0.2f);
    EXPECT_EQ(CurrentScene(), SceneIndex::MainPlay_Forest);
    EXPECT_FALSE(music.IsPlaying());

    ReturnToMenu();  // As from a match, whose Home leaves the opening on.
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_GT(playNumber(), opening);
}

TEST_F(MainMenu, PlayClosesTheCurtainOverEveryButtonAndThenLoadsTheChosenMap) {
    EnterMenu();
    Scenes::Register(static_cast<int>(SceneIndex::MainPlay_Ice), [](SceneObject&) {});
    EXPECT_EQ(PictureAt("MapForest"), "rectangle_orange_shadow");
    // Back from another screen, the menu shows without its curtain, which must close all the same.
    for (const bool isBackFromAScreen : {false, true}) {
        SCOPED_TRACE(isBackFromAScreen);
        if (isBackFromAScreen) {
            Tap("Fighters");
            Tap("Home");
        }
        Tap("MapIce");
        Tap("Play");
        // Tapped after Play, when the curtain already covers the buttons, so the choice must stay
        // on the ice map.
        Tap("MapDesert");
        // At 1.1 seconds the menu is still there, and at 1.5 the map has to be loaded.
        RunFor(1.1f);
        EXPECT_EQ(CurrentScene(), SceneIndex::MainMenu);
        RunFor(0.4f);
        EXPECT_EQ(CurrentScene(), SceneIndex::MainPlay_Ice);

        ReturnToMenu();
        // Orange marks the chosen map and green the others. The choice outlives the scene, so the
        // second round starts with the ice map.
        EXPECT_EQ(PictureAt("MapForest"), "rectangle_green_shadow");
        EXPECT_EQ(PictureAt("MapIce"), "rectangle_orange_shadow");
    }
}

TEST_F(MainMenu, EachButtonLeadsToItsScreenAndOnlyTheShopLeavesTheOpeningOn) {
    EnterMenu();
    for (const auto& [button, scene] : {std::pair{"Shop", SceneIndex::Shop},
                                        {"Fighters", SceneIndex::CharacterSelect},
                                        {"Equipment", SceneIndex::ItemSelect},
                                        {"Quests", SceneIndex::Quest}}) {
        Scenes::Register(static_cast<int>(scene), [](SceneObject&) {});
        // Set again in each round, since the buttons other than Shop turn the opening off for the
        // next menu.
        Data().isSceneAnimation = true;
        Tap(button);
        EXPECT_EQ(CurrentScene(), scene);
        ReturnToMenu();
        EXPECT_EQ(Element("Curtain").Get<Animator>().IsPlaying("Opening"), scene == SceneIndex::Shop)
            << button;
    }
}

TEST_F(MainMenu, TheBackKeyOpensAndClosesTheExitPopupWhoseButtonQuits) {
    EnterMenu();
    Press(Key::Back);
    EXPECT_NE(Find("ExitPopup"), nullptr);
    Press(Key::Back);
    EXPECT_EQ(Find("ExitPopup"), nullptr);

    Press(Key::Back);
    // If the popup remained on the stack after its scene was gone, the next press would try to
    // close it instead of opening a new one.
    ReturnToMenu();  // The open popup goes with its scene, and counts as none.
    Press(Key::Back);
    Tap("ExitPopup/Exit");
    EXPECT_TRUE(engine->HasQuit());
}

TEST_F(MainMenu, OnlyTheTopPopupClosesAndTheBackKeyLeavesOneThatIsNotSimplyClosable) {
    EnterMenu();
    Press(Key::Back);
    // Lies above the exit popup on the stack, so the exit popup may not close before it.
    PopupBase& above = SceneObject::Create("Above").Add<PopupBase>();
    above.isSimpleClosable = false;
    above.OpenPopup();

    Tap("ExitPopup/Close");
    Press(Key::Back);
    // The tap on the covered popup and the back key together leave one error in the log, and both
    // popups stay open.
    EXPECT_EQ(CountLogged("팝업 스택 에러: 팝업 순서 확인할것", LogLevel::Error), 1);
    EXPECT_TRUE(above.IsActive());

    // The flag holds off the back key but not the popup's own close button. Once it is gone, the
    // exit popup is on top and can close.
    above.OnTouchCloseButton();
    Tap("ExitPopup/Close");
    EXPECT_FALSE(above.IsActive());
    EXPECT_EQ(Find("ExitPopup"), nullptr);
}

}  // namespace
}  // namespace thicket
