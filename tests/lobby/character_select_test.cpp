/*
 * Drives the screen where a fighter is chosen from a ring, through taps, drags and the scene's own
 * handlers, and reads the outcome from texts, pictures and model positions. The fixture writes its
 * table numbers and then restarts, since tables are read at a start. A test prepares the profile
 * through Player() and calls Open from the main menu, so one that opens again has to go back there
 * first. The ring moves on after a finger lifts, so time is run before checking where it rests.
 * Tests of saving restart and read the profile again.
 */
#include <functional>
#include <utility>

#include "content/lobby/character_select/character_select.h"
#include "lobby/character_select/character_select_scene.h"
#include "lobby/character_select/select_character.h"
#include "lobby/circular_list/circular_scroll_view.h"
#include "lobby/texts.h"
#include "platform/animation/animator.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/world_sprite.h"
#include "platform/scene/scenes.h"
#include "platform/ui/image.h"
#include "support/lobby_test.h"

namespace thicket {
namespace {

// A finger put down here turns the ring, unlike one on a panel, and there is room to drag 480 to
// the left.
const Vector2 kOnTheRing{700, 480};

class CharacterSelect : public LobbyTest {
protected:
    // With the numbers that the tests reckon with, however the shipped tables are tuned.
    CharacterSelect() {
        SetCells("CharacterDatas", "1001", {{"WP1ContinueShot", "3"}});
        // Step 1 costs 2 cards and 50 gold, step 2 costs 3 and 90, and step 29, the last, 62 and
        // 2750.
        SetCells("CharexpData", "Cards", {{"1", "2"}, {"2", "3"}, {"29", "62"}});
        SetCells("CharcoinDatas", "Fighter", {{"1", "50"}, {"2", "90"}, {"29", "2750"}});
        SetCells("ItemDatas", "2310",
                 {{"HP", "50"}, {"MoveSpeed", "0.4"}, {"Option02", "3006"}, {"OpNum02", "2"}});
        SetCells("ItemDatas", "2410",
                 {{"WP1Damage", "12"}, {"Option01", "3007"}, {"Option03", "3006"}, {"OpNum03", "3"}});
        // Gives 3, and 2 more for each level above the first: 5 at the shoes' level 2 and 7 at the
        // charm's level 3.
        SetCells("ItemOptionDatas", "3006", {{"Power", "3"}, {"PowerLvUp", "2"}});
        Restart();
        EnterMenu();
    }

    void Open(std::string_view currentId = "1001") {
        Player().AddNewCharacter(currentId, false);
        Player().SetCurrentCharacterID(currentId);
        Tap("Fighters");
    }

    static void Equip(EquipType slot, int number) {
        Player().EquippingEquipItem(EquipData(*Player().AddNewEquipData(slot, number, false)));
    }

    // That fighter stands a step forward in the middle, and the info is its own. Those who were in the middle
    // before may still stand forward, but never further than a step.
    static void ExpectAtRestOn(const std::string& name) {
        EXPECT_EQ(TextOf("NamePlate/Name"), name);
        const float height = Element("Roster").Children().front()->Position().y;
        for (const auto& model : Element("Roster").Children()) {
            EXPECT_NEAR(model->Position().y, height, 0.001f) << model->Name();
            const bool isChosen = model->Name() == name;
            if (isChosen) {
                EXPECT_NEAR(model->Position().z, kStep, 0.001f);
            }
            // Forward is the negative direction, so no further than a step means not below -0.9.
            EXPECT_GE(model->Position().z, kStep - 0.001f) << model->Name();
            EXPECT_EQ(std::abs(model->Position().x) < 0.001f, isChosen) << model->Name();
        }
    }

    static float DepthOf(std::string_view name) { return Element(name).Position().z; }

    static constexpr float kStep = -0.9f;
};

TEST_F(CharacterSelect, OpensOnTheCurrentFighterWhoStepsForward) {
    Open("1005");
    EXPECT_TRUE(Element("Bency").Get<SelectCharacter>().animator->IsPlaying("Select"));
    EXPECT_TRUE(Element("Als").Get<SelectCharacter>().animator->IsPlaying("Breath"));
    RunFor(2);
    ExpectAtRestOn("Bency");
    EXPECT_EQ(TextOf("SubWeapon/Description"), LocalText(Player().CurrentCharacterData().subExpLocalCode));
    EXPECT_EQ(TextOf("TopBar/Title"), "Fighters");
    EXPECT_EQ(TextOf("Select/Label"), "SELECT");
}

TEST_F(CharacterSelect, DragCarriesTheFighterWithTheFingerAndSelectsTheNextOne) {
    // Ari has to be owned, since Select refuses a fighter who is not.
    Player().AddNewCharacter("1002", false);
    Open();
    const Camera& camera = Element("MainCamera").Get<Camera>();
    const auto screenX = [&] { return camera.WorldToScreen(Element("Als/Walker").Position()).x; };
    const float startX = screenX();
    Hold(0, kOnTheRing);
    Move(0, kOnTheRing - Vector2(160, 0));
    // The model keeps pace with the finger: its place projected on the screen moves by the same
    // 160.
    EXPECT_NEAR(screenX(), startX - 160, 0.5f);
    EXPECT_EQ(Find("Select"), nullptr);
    EXPECT_EQ(Find("LevelUp"), nullptr);
    InputFeed::FingerUp(0, kOnTheRing - Vector2(170, 0));
    RunFor(2);
    ExpectAtRestOn("Ari");

    Tap("Select");
    EXPECT_EQ(CurrentScene(), SceneIndex::MainMenu);
    // The restart shows that the choice was saved and not just held in memory.
    Restart();
    EnterMenu();
    EXPECT_EQ(Player().CurrentCharacterID(), "1002");
}

TEST_F(CharacterSelect, AFingerThatStartsOnAPanelDoesNotTurnTheRing) {
    Player().AddNewCharacter("1002", false);
    Open();
    RunFor(2);
    for (const char* panel : {"Stats", "Progress", "MainWeapon"}) {
        SCOPED_TRACE(panel);
        // What counts is where the finger goes down; the drag then leaves for x 640 at the same
        // height.
        const Vector2 start = CenterOf(Element(panel));
        Drag(start, {640, start.y});
        RunFor(2);
        ExpectAtRestOn("Als");
    }
}

TEST_F(CharacterSelect, FighterWhoLeavesTheCentreKeepsItsStepUntilTheNextDragBegins) {
    Player().AddNewCharacter("1002", false);
    // Als leaves the middle once with the step done and once partway through it, as the second
    // turn does not wait after Open.
    const std::pair<const char*, std::function<void()>> turns[] = {
        {"an arrow once Als has stepped forward",
         [&] {
             RunFor(2);
             Tap("NextFighter");
         }},
        {"a drag while Als is still stepping forward",
         [&] {
             Hold(0, kOnTheRing);
             Move(0, kOnTheRing - Vector2(160, 0));
             InputFeed::FingerUp(0, kOnTheRing - Vector2(170, 0));
         }},
    };
    for (const auto& [turn, turnToAri] : turns) {
        SCOPED_TRACE(turn);
        Open();
        turnToAri();
        RunFor(2);
        ExpectAtRestOn("Ari");
        // Just a third of the step is asked for, as Als may have been caught before finishing it.
        EXPECT_LT(DepthOf("Als"), -0.3f);
        EXPECT_TRUE(Element("Ari/Halo").Get<WorldSprite>().IsEnabled());
        EXPECT_FALSE(Element("Als/Halo").Get<WorldSprite>().IsEnabled());  // The light is for the middle.

        // A finger put down changes nothing by itself; the first move is what brings both models
        // back to depth 0.
        Hold(0, kOnTheRing);
        EXPECT_LT(DepthOf("Als"), -0.3f);
        Move(0, kOnTheRing - Vector2(20, 0));
        EXPECT_FLOAT_EQ(DepthOf("Als"), 0);
        EXPECT_FLOAT_EQ(DepthOf("Ari"), 0);
        Lift(0, kOnTheRing);
        RunFor(2);
        Tap("Home");
    }
}

TEST_F(CharacterSelect, FighterCaughtAndLetGoWhileSteppingForwardStepsOnlyOnce) {
    Open();
    // No time is run after Open, so the step is still under way. A move of 20 is too short to
    // change the fighter, and an old step finished on top of a new one would leave Als beyond
    // -0.9.
    Hold(0, kOnTheRing);
    Move(0, kOnTheRing - Vector2(20, 0));
    Lift(0, kOnTheRing - Vector2(20, 0));
    RunFor(2);
    ExpectAtRestOn("Als");
}

TEST_F(CharacterSelect, InfoStaysHiddenWhenTheRingIsCaughtWhileCoasting) {
    Player().AddNewCharacter("1003", false);
    Open();
    Drag(kOnTheRing, kOnTheRing - Vector2(100, 0));
    // No time is run between the drag and this touch, so the ring is caught before it settles.
    Hold(0, kOnTheRing);
    for (int move = 1; move <= 24; ++move) {
        Move(0, kOnTheRing - Vector2(20 * move, 0));
        // The 24 moves of 20 carry other fighters through the middle, and the button must not
        // flash up for them. ASSERT ends the test the first time it does.
        ASSERT_EQ(Find("Select"), nullptr);
    }
    InputFeed::FingerUp(0, kOnTheRing - Vector2(480, 0));
    RunFor(2);
    ExpectAtRestOn("Baba");
}

TEST_F(CharacterSelect, FastArrowTapsEndOnAFighterRoundEitherEnd) {
    // Two steps back from 1001 go over 1020 to 1019, and three steps on go over 1020 and 1001 to
    // 1002. The test does not wait for the ring to rest between taps.
    for (const char* id : {"1002", "1019"}) Player().AddNewCharacter(id, false);
    Open();
    for (int tap = 0; tap < 2; ++tap) Tap("PreviousFighter");
    RunFor(2);
    ExpectAtRestOn("Soose");
    for (int tap = 0; tap < 3; ++tap) Tap("NextFighter");
    RunFor(2);
    ExpectAtRestOn("Ari");

    Tap("Home");
    EXPECT_EQ(CurrentScene(), SceneIndex::MainMenu);
    // Leaving by Home keeps the fighter chosen before, although Ari is owned and in the middle.
    EXPECT_EQ(Player().CurrentCharacterID(), "1001");
}

TEST_F(CharacterSelect, UnownedFighterIsDarkUnknownAndRefusesBothButtons) {
    // This is gold enough for a level, so the refusal below is not for lack of it.
    Player().GetGold(1000);
    const int gold = Player().InfoArgs().gold;
    Open();
    Tap("NextFighter");
    RunFor(1);
    EXPECT_EQ(Element("Ari").FindAllInTree<MeshRenderer>().back()->material.color,
              (Color{0.1f, 0.1f, 0.1f, 1}));
    for (const char* label : {"NamePlate/Name", "Health/Value", "Skill/Description"}) {
        EXPECT_EQ(TextOf(label), "???");
    }
    EXPECT_EQ(TextOf("Requirement"), "");
    EXPECT_EQ(TextOf("CardCount/Amount"), "0");  // Without so much as a card entry.
    EXPECT_NE(Find("Locked"), nullptr);
    EXPECT_EQ(Find("TopLevel"), nullptr);
    EXPECT_FALSE(CanPress("Select"));

    Tap("Select");
    Tap("LevelUp");
    // A tap on a button that cannot be pressed need not reach the handler, so the handler is
    // called directly as well and must refuse by itself.
    CharacterSelectScene::Instance()->OnTouchLevelupButton();
    EXPECT_EQ(CurrentScene(), SceneIndex::CharacterSelect);
    EXPECT_EQ(Player().CurrentCharacterID(), "1001");
    EXPECT_EQ(Player().InfoArgs().gold, gold);
}

TEST_F(CharacterSelect, PicturesShowTheCentredFighterAndDarkenAnUnownedOnesAbilities) {
    // Takes the name in small letters, as the picture names have it: bency leads to
    // "primary_bency". The tint is checked on the three ability icons and not on the card.
    const auto expectPicturesOf = [](const std::string& name, Color tint) {
        SCOPED_TRACE(name);
        const std::pair<const char*, const char*> icons[] = {
            {"MainWeapon/Icon", "primary_"}, {"SubWeapon/Icon", "secondary_"}, {"Skill/Icon", "skill_"}};
        for (const auto& [path, prefix] : icons) {
            EXPECT_EQ(PictureAt(path), prefix + name) << path;
            EXPECT_EQ(Element(path).Get<Image>().color, tint) << path;
        }
        EXPECT_EQ(PictureAt("Progress/Card"), "card_" + name);
    };
    Open("1005");
    expectPicturesOf("bency", Color::White);
    Tap("NextFighter");
    RunFor(1);
    expectPicturesOf("doogie", Color::Hex(0x282828));
}

TEST_F(CharacterSelect, FastTapsBuyOnlyTheLevelsThatArePaidFor) {
    // Emptied first, so that the balance is known exactly: 139 is 50 + 90 - 1.
    Player().UseGold(Player().InfoArgs().gold);
    Player().GetGold(139);  // One short of two levels.
    // Six cards cover both steps, 2 + 3 = 5, which leaves the gold as the limit.
    Player().AddCharacterCard("1001", 6, false);
    const int cards = Player().GetCharacterCardCount("1001");
    Open();
    // The requirement has these words in English too.
    EXPECT_EQ(TextOf("Requirement"), "레벨업 필요 수치 - 카드: 2, 코인: 50");
    // The first tap leaves 139 - 50 = 89, one less than the 90 of the next step, so the other two
    // change nothing.
    for (int tap = 0; tap < 3; ++tap) Tap("LevelUp");
    EXPECT_EQ(TextOf("FighterLevel"), "2");
    EXPECT_EQ(TextOf("Gold/Amount"), "89");
    EXPECT_EQ(TextOf("CardCount/Amount"), std::to_string(cards - 2));
    EXPECT_FALSE(CanPress("LevelUp"));

    Restart();
    EnterMenu();
    EXPECT_EQ(Player().GetCharacterLevel("1001"), 2);
    EXPECT_EQ(Player().GetCharacterCardCount("1001"), cards - 2);
}

TEST_F(CharacterSelect, LevelUpTakesBothTheCardsAndTheGoldThatItNeeds) {
    struct Case {
        int cards;
        int gold;
        bool isPaid;  // Level 2 costs 2 cards and 50 gold.
        const char* cardsLeft;
        const char* goldLeft;
    };
    // One card short, one gold short, and exactly enough. The paid case has to be last, since its
    // level is not taken back and the others expect level 1.
    for (const auto& [cards, gold, isPaid, cardsLeft, goldLeft] : {
             Case{1, 500, false, "1", "500"},
             {9, 49, false, "9", "49"},
             {2, 50, true, "0", "0"},
         }) {
        SCOPED_TRACE(Format("{} cards, {} gold", cards, gold));
        Player().UseGold(Player().InfoArgs().gold);
        Player().GetGold(gold);
        Player().RemoveCharacterCard("1001", Player().GetCharacterCardCount("1001"), false);
        Player().AddCharacterCard("1001", cards, false);
        Open();
        EXPECT_EQ(CanPress("LevelUp"), isPaid);
        Tap("LevelUp");
        EXPECT_EQ(TextOf("FighterLevel"), isPaid ? "2" : "1");
        EXPECT_EQ(TextOf("CardCount/Amount"), cardsLeft);
        EXPECT_EQ(TextOf("Gold/Amount"), goldLeft);
        Tap("Home");
    }
}

TEST_F(CharacterSelect, LevellingEndsAtThirty) {
    for (int level = 1; level < 29; ++level) Player().LevelUpCharacter("1001", false);
    Player().GetGold(10'000);
    Player().AddCharacterCard("1001", 200, false);
    Data().Option().Language = SystemLanguage::Korean;
    Open();
    EXPECT_EQ(TextOf("Requirement"), "레벨업 필요 수치 - 카드: 62, 코인: 2750");
    EXPECT_EQ(Find("TopLevel"), nullptr);
    Tap("LevelUp");
    EXPECT_EQ(TextOf("FighterLevel"), "30");
    EXPECT_EQ(TextOf("Requirement"), "");
    EXPECT_NE(Find("TopLevel"), nullptr);
    // An unowned fighter shows no requirement either; these two marks tell the cases apart.
    EXPECT_EQ(Find("Locked"), nullptr);
    EXPECT_FALSE(CanPress("LevelUp"));
}

TEST_F(CharacterSelect, StatsShowTheLevelsAndWhatTheGearAdds) {
    Equip(EquipType::SHOES, 10);
    Equip(EquipType::ACCESSARY, 10);
    Player().LevelUpCharacter("1001", false);
    Player().LevelUpCurrnetCharacterWeapon(EquipType::WEAPON1);
    Player().AddNewCharacter("1002", false);
    Open();
    // Builds the expected text for a charm of 12% damage, rounded down: a damage of 20 gives 2.4,
    // shown as + 2. The shots stand beside it and the throw on a second line.
    const auto damageText = [](float damage, int shots, float thrown) {
        const std::string bonus = Green(Format("+ {}", FloorToInt(damage * 12 / 100)));
        return Format("{:g}({} / {})\n{:g}", damage, bonus, Green(Format("x {}", shots)), thrown);
    };
    const CharacterData& als = Data().GetCharacterForId("1001");
    EXPECT_EQ(TextOf("Health/Value"), Format("{}({})", als.hp + als.hpLvUp, Green("+ 50")));
    // Three shots are the fighter's own and the fourth is the charm's.
    EXPECT_EQ(TextOf("Damage/Value"), damageText(als.wp1Damage + als.wp1DamageUpgrade, 4, als.wp2Damage));
    EXPECT_EQ(TextOf("Speed/Value"), Format("{:g}({})", als.moveSpeed, Green("+ 0.4")));
    EXPECT_EQ(TextOf("Critical/Value"), "12%")
        << "5 from the shoes' option at level 2, 7 from the charm's at 3";

    // A single-shot weapon gains no shots.
    Tap("NextFighter");
    RunFor(1);
    const CharacterData& ari = Data().GetCharacterForId("1002");
    EXPECT_EQ(TextOf("Damage/Value"), damageText(ari.wp1Damage, 1, ari.wp2Damage));
}

TEST_F(CharacterSelect, EachStatGrowsWithItsOwnLevel) {
    SetCells("CharacterDatas", "1001",
             {{"HP", "800"},
              {"HPLvUp", "20"},
              {"WP1Damage", "42.75"},
              {"WP1DamageUpgrade", "2.5"},
              {"WP2Damage", "9"},
              {"WP2DamageUpgrade", "1.5"}});
    Restart();
    EnterMenu();
    // The three levels end up different, 3, 4 and 2, so a stat that grew with another's level
    // would show another number.
    for (int step = 0; step < 2; ++step) Player().LevelUpCharacter("1001", false);
    for (int step = 0; step < 3; ++step) Player().LevelUpCurrnetCharacterWeapon(EquipType::WEAPON1);
    Player().LevelUpCurrnetCharacterWeapon(EquipType::WEAPON2);
    Equip(EquipType::ACCESSARY, 10);  // 12% more damage, and one more shot.
    Open();
    // Level 3: 800 + 20 x 2. Main weapon at 4: 42.75 + 2.5 x 3 = 50.25, of which 12% is 6.03, shown as 6.
    // Throw at 2: 9 + 1.5.
    EXPECT_EQ(TextOf("FighterLevel"), "3");
    EXPECT_EQ(TextOf("Health/Value"), "840(" + Green("+ 0") + ")");
    EXPECT_EQ(TextOf("Damage/Value"), "50.25(" + Green("+ 6") + " / " + Green("x 4") + ")\n10.5");
}

TEST_F(CharacterSelect, CardHandlersUnlockCountAndClearAndSaveEachTime) {
    // Returns the scene that is open now. After a restart it has to be called again, as the
    // earlier reference belongs to the old scene.
    const auto openOnAri = [&]() -> CharacterSelectScene& {
        Open();
        Tap("NextFighter");
        RunFor(1);
        return *CharacterSelectScene::Instance();
    };
    CharacterSelectScene& screen = openOnAri();
    // Clearing the cards of a fighter who is not owned must leave Ari locked and without cards. Of
    // the three cards added next, the first unlocks and the other two are counted.
    screen.OnTouchClearCardButton();
    for (int card = 0; card < 3; ++card) screen.OnTouchAddCardButton();
    EXPECT_EQ(TextOf("NamePlate/Name"), "Ari");
    EXPECT_EQ(TextOf("CardCount/Amount"), "2");

    Restart();
    EnterMenu();
    EXPECT_TRUE(Player().IsOwnCharacter("1002"));
    EXPECT_EQ(Player().GetCharacterCardCount("1002"), 2);
    openOnAri().OnTouchClearCardButton();
    EXPECT_EQ(TextOf("CardCount/Amount"), "0");

    Restart();
    EnterMenu();
    EXPECT_EQ(Player().GetCharacterCardCount("1002"), 0);
}

TEST_F(CharacterSelect, FighterWithoutAModelIsLeftOutAndTheCurrentOneIsStillCentred) {
    Scenes::Register(static_cast<int>(SceneIndex::CharacterSelect), [](SceneObject& scene) {
        BuildCharacterSelectScene(scene);
        // The scene is built as usual and one model is then renamed, so Ari's record finds no
        // model.
        scene.FindDescendant("Ari")->SetName("Stranger");
    });
    Open("1005");
    EXPECT_EQ(CountLogged("Invalide LoadKey : Ari", LogLevel::Warning), 1);
    EXPECT_EQ(Element("Ring").Get<CircularScrollView>().boxList.size(), 19);
    // Those after Ari move up a place in the list, so this shows that the opening position follows
    // the fighter and not the place in the table.
    EXPECT_EQ(TextOf("NamePlate/Name"), "Bency");
}

}  // namespace
}  // namespace thicket
