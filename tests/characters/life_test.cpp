/*
 * Follows fighters through damage, regeneration, poison, falling and revival, and checks that
 * their panels tell the same story. Hits go through Hit(), with or without an attacker's index,
 * and effects through Afflict(). Time then runs to just before and just after the moment when
 * something is due. Hit points, state, panel and particles are compared at each stop. The Fallen
 * fixture adds an enemy that falls under lasting effects and can be revived, and the last tests
 * cover the training dummy, which refills itself.
 */
#include "characters/indicators/fw_range_indicator.h"
#include "characters/panel/char_info_panel.h"
#include "characters/panel/damage_text.h"
#include "content/fighters/fighter_template.h"
#include "core/object_pool_controller.h"
#include "core/particle.h"
#include "data/player_manager.h"
#include "data/quest_controller.h"
#include "fight.h"
#include "match/character_spawn_controller.h"
#include "match/game_scene.h"
#include "platform/animation/animator.h"
#include "platform/render/world_sprite.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace thicket {
namespace {

using Life = Fight;

TEST_F(Life, DuringTheCountdownEveryFighterShowsItsPanelAndGroundCircle) {
    UseMap("enemies 1\nfirst_call 1", {{'S', {0, 0}}, {'P', {10, 10}}, {'Z', {0, -5}}});
    OpenMatch("Als");
    RunFor(1);
    // Guards the premise: once play had begun, the checks below would say nothing about the
    // countdown.
    ASSERT_FALSE(GameScene::IsPlayGame());
    const std::vector<Character*> fighters = CharacterSpawnController::Instance()->Fighters();
    ASSERT_THAT(fighters, SizeIs(2));
    for (const Character* fighter : fighters) {
        EXPECT_TRUE(fighter->_infoPanel->IsActive()) << fighter->playerIdx;
        EXPECT_TRUE(fighter->playerColorCircle->IsActive()) << fighter->playerIdx;
    }
}

TEST_F(Life, DamageIsRoundedDownShownAndRecordedForThePlayer) {
    Character& player = Player("Als");
    Character& enemy = Enemy({3, 0, 0});
    enemy.Hit(player.playerIdx, 249.9f);
    enemy.Hit(player.playerIdx, 1);
    // A hit credited to the fighter itself costs nothing. The loss stays at 249 + 1, and the daily
    // record, which also leaves out the 40 the player takes, comes to the same 250.
    enemy.Hit(enemy.playerIdx, 100);
    player.Hit(enemy.playerIdx, 40);

    EXPECT_EQ(Lost(enemy), 250);
    EXPECT_THAT(Numbers(enemy), ElementsAre("-249", "-1"));
    EXPECT_EQ(enemy._infoPanel->curHpText->text, "750");
    EXPECT_FLOAT_EQ(enemy._infoPanel->hpFillImage->fillAmount, 0.75f);
    EXPECT_EQ(QuestController::Instance().GetRecordData(DailyRecordType::Damage), 250);
    EXPECT_EQ(BodyColor(enemy), Color::Red);

    RunFor(1.1f);
    EXPECT_EQ(BodyColor(enemy), Color::White);
    EXPECT_THAT(Numbers(enemy), IsEmpty());
    // Both earlier numbers have ended, so this hit takes one of their two texts and the list does
    // not grow.
    enemy.Hit(5);
    EXPECT_THAT(enemy._infoPanel->textList, SizeIs(2)) << "an ended number is used again";
    EXPECT_THAT(Numbers(enemy), ElementsAre("-5"));
}

TEST_F(Life, QuickHitsShowTheirNumbersTogetherEachRisingFromTheStartOnItsOwnTimer) {
    Player("Als");
    Character& enemy = Enemy({3, 0, 0});
    const CharInfoPanel& panel = *enemy._infoPanel;
    // Measured in the space of the numbers' parent, so that the panel's own place in the world
    // does not matter.
    const auto place = [&panel](int number) {
        return panel.textParent->ToLocal(panel.textList[number]->text->Object().Position());
    };
    std::vector<Vector3> starts;
    // No number ends during these 0.9 seconds, so each hit gets a text of its own and the list's
    // index is the hit's.
    for (int hit = 0; hit < 3; ++hit) {
        enemy.Hit(10 + hit);
        starts.push_back(place(hit));
        RunFor(0.3f);
    }
    EXPECT_THAT(Numbers(enemy), ElementsAre("-10", "-11", "-12"));
    for (int number = 0; number < 3; ++number) {
        EXPECT_THAT(starts[number], IsNear(panel.startPoint, 0.001f)) << number;
        // They rise one unit a second. At the end the first is 0.9 seconds old and the last 0.3.
        const float age = 0.3f * static_cast<float>(3 - number);
        EXPECT_THAT(place(number), IsNear(panel.startPoint + kUp * age, 0.05f)) << number;
    }
}

TEST_F(Life, OnlySomeFightersFlashOnAHitBelowOne) {
    Player("Als");
    for (const auto& [name, flashes] : std::initializer_list<std::pair<const char*, bool>>{{"Kkomi", true},
                                                                                           {"Lia", true},
                                                                                           {"Nari", true},
                                                                                           {"Morpho", true},
                                                                                           {"Ari", true},
                                                                                           {"Bandi", true},
                                                                                           {"Soose", false},
                                                                                           {"Ruby", false}}) {
        Character& enemy = Enemy({5, 0, 5}, name);
        // Half a point rounds down to no damage, so the flash is all that can tell these fighters
        // apart.
        enemy.Hit(0.5f);
        EXPECT_EQ(Lost(enemy), 0) << name;
        EXPECT_EQ(BodyColor(enemy) == Color::Red, flashes) << name;
    }
}

TEST_F(Life, RegenerationComesEveryFiveSecondsOfPlayAndStopsAtTheMaximum) {
    Character& player = Player("Als", [](CharacterData& row) { row.hpRegen = 30; });
    // Had the timer run during this wait, the first 30 points would come a second after the hit,
    // long before the check at 4.8.
    RunFor(4);  // At full hit points the timer stands still.
    player.Hit(40);
    RunFor(4.8f);
    TogglePause();
    RunFor(2);
    EXPECT_EQ(Lost(player), 40);
    TogglePause();
    // Play time since the hit is now 5.2 seconds, the two paused ones not counted: 40 lost less 30
    // regained leaves 10.
    RunFor(0.4f);
    EXPECT_EQ(Lost(player), 10);
    EXPECT_FLOAT_EQ(player._infoPanel->hpFillImage->fillAmount, 0.99f);
    EXPECT_EQ(player._infoPanel->curHpText->text, "990");
    RunFor(5.1f);
    EXPECT_EQ(Lost(player), 0);
    // The 10 missing points are filled and the rest is dropped, yet the number shows the whole 30.
    EXPECT_THAT(Numbers(player), ElementsAre("+30"));
    EXPECT_EQ(player._infoPanel->curHpText->text, "1000");
}

TEST_F(Life, PoisonDoesNotAddUpAndItsKillGoesToTheLastAttacker) {
    Character& player = Player("Als");
    Character& enemy = Enemy({3, 0, 0});
    // Leaves 30 points and makes the player the last attacker, who is to be credited although the
    // poison deals the final blow.
    enemy.Hit(player.playerIdx, kHp - 30);
    Character& weakly = Enemy({-3, 0, 0});
    Afflict(enemy, BuffType::DOTDMG, 3, 20);
    Afflict(enemy, BuffType::DOTDMG, 3, 5);
    Afflict(weakly, BuffType::DOTDMG, 3, 1);
    RunFor(1.1f);
    // The stronger poison alone counts, 20 a second. Added together they would leave 5, and the
    // weaker in its place 25.
    EXPECT_EQ(enemy.hp, 10);
    RunFor(1);
    EXPECT_FALSE(enemy.IsAlive());
    EXPECT_EQ(GameScene::Instance()->_killCountText->text, "1");
    EXPECT_EQ(Lost(weakly), 2);
}

// A falling enemy, with a regeneration of 30 and a slow that nobody takes back, that may get up again. It may
// be hurt for a while before it falls, too short a while for its regeneration to come.
class Fallen : public Fight {
protected:
    Character& FellEnemy(float hurtFor = 0) {
        Character& enemy = Enemy({3, 0, 0}, "Soose", [](CharacterData& row) { row.hpRegen = 30; });
        Afflict(enemy, BuffType::SLOW, 60, 25);
        enemy.buffChecker.AddBuff({-1, 0, 40, BuffType::SLOW}, false);
        // The regeneration timer stands still at full hit points, so it takes a small hit to set
        // it going before the fall.
        if (hurtFor > 0) {
            enemy.Hit(kPlayerIdx, 10);
            RunFor(hurtFor);
        }
        enemy.Hit(kPlayerIdx, kHp);
        return enemy;
    }

    static void Revive(Character& enemy) {
        // A fallen fighter's object has been switched off, so it is switched on before it is
        // revived.
        enemy.SetActive(true);
        enemy.Revive();
    }

    // Until it is gone, or has got up.
    void LieOrRiseForASecond(Character& enemy, CharacterState state) {
        // Falling and rising both last a second. The checks bracket it, at 0.9 still in the state
        // and at 1.2 past it.
        RunFor(0.9f);
        EXPECT_EQ(enemy.characterState, state);
        RunFor(0.3f);
    }
};

TEST_F(Fallen, AFighterFallsOnlyFromItsLastPointAndLiesForASecondDoingNothing) {
    Character& player = Player("Als");
    Character& enemy = Enemy({3, 0, 0});
    enemy.Hit(player.playerIdx, kHp - 1);
    EXPECT_TRUE(enemy.IsAlive()) << "on its last point";
    enemy.Hit(player.playerIdx, 1);
    // Neither the shot nor the fear may take hold. The state and animation checked below would
    // change, or a shot would be in flight.
    enemy.Shoot();
    enemy.Fear(kZero);
    RunFor(0.9f);
    EXPECT_EQ(enemy.characterState, CharacterState::Falldown);
    EXPECT_TRUE(enemy.animator->IsPlaying("Die"));
    EXPECT_EQ(enemy._infoPanel->curHpText->text, "0");
    EXPECT_THAT(InFlight(), IsEmpty());
    RunFor(0.3f);
    EXPECT_EQ(enemy.characterState, CharacterState::Death);
    EXPECT_FALSE(enemy.IsActive());
}

TEST_F(Fallen, ARevivedFighterStandsShownAndUnhurtForASecond) {
    Player("Als");
    Character& enemy = FellEnemy();
    RunFor(1.2f);
    Revive(enemy);
    EXPECT_TRUE(IsShown(enemy));
    EXPECT_TRUE(enemy.animator->IsPlaying("Idle"));
    // Comes within the second of protection and must cost nothing. The later hit of 7 then gives a
    // loss of 7, not 17.
    enemy.Hit(kPlayerIdx, 10);
    EXPECT_FLOAT_EQ(enemy._infoPanel->hpFillImage->fillAmount, 1);
    LieOrRiseForASecond(enemy, CharacterState::Revive);
    EXPECT_TRUE(IsShown(enemy));
    enemy.Hit(kPlayerIdx, 7);
    EXPECT_EQ(Lost(enemy), 7);
}

TEST_F(Fallen, ARevivedFighterStartsAfreshWithoutTheEffectsOrTheRegenerationItFellWith) {
    Player("Als");
    // The regeneration timer stands at 4 of its 5 seconds when the enemy falls. Carried over, it
    // would heal about a second after the next hit, well within the 4.9 seconds waited below.
    Character& enemy = FellEnemy(4);
    enemy.isTriggingToSubBush = true;  // It fell close by the player in a bush, who sees it through cover.
    RunFor(1.2f);
    Revive(enemy);
    RunFor(1.2f);
    enemy.Hit(kPlayerIdx, 7);
    RunFor(4.9f);
    EXPECT_EQ(Lost(enemy), 7) << "its regeneration starts from nothing";
    // A new effect brings any leftovers to light: the old slows of 25 and 40 would show beside or
    // instead of this 10.
    Afflict(enemy, BuffType::SLOW, 1, 10);
    EXPECT_EQ(enemy.buffState, (BuffState{{BuffType::SLOW, 10}})) << "the effects it fell with are gone";
    enemy.isBush = true;
    RunFrames();
    EXPECT_FALSE(IsShown(enemy)) << "a bush hides it again";
}

TEST_F(Fallen, ASecondFallAndASecondRevivalTakeAsLongAsTheFirst) {
    Player("Als");
    Character& enemy = FellEnemy();
    for (int fall = 1; fall <= 2; ++fall) {
        SCOPED_TRACE(fall);
        LieOrRiseForASecond(enemy, CharacterState::Falldown);
        Revive(enemy);
        LieOrRiseForASecond(enemy, CharacterState::Revive);
        // Fells it for the next round. This lands because the protection is over by now, 1.2
        // seconds after the revival.
        enemy.Hit(kPlayerIdx, kHp);
    }
}

TEST_F(Life, AFallingFighterDropsItsMarksAndThePlayerItsAim) {
    Character& player = Player("Ari");
    Character& enemy = Enemy({3, 0, 0});
    for (Character* fighter : {&player, &enemy}) {
        Afflict(*fighter, BuffType::SLOW, 9, 50);
        Afflict(*fighter, BuffType::LOCK, 9);
    }
    player._attackRangeVector = kRight;
    RunFrames();
    player.TurnOnOffAimLine(AttackType::Normal, true);
    // Without this, the last check would also pass if the aim had never been shown.
    ASSERT_TRUE(player._fwRgIndicator->IsActive());

    // The enemy goes first, while the player still stands. Both are under a slow and a lock with
    // seconds left to run, so the marks vanish through the fall and not by timing out.
    for (Character* fighter : {&enemy, &player}) {
        fighter->Hit(kHp);
        RunFor(0.9f);  // What the slow particle had sent up has gone.
        EXPECT_FALSE(fighter->minimapIconRenderer->IsActive()) << fighter->playerIdx;
        EXPECT_FALSE(fighter->_lockEffectObject->IsActive()) << fighter->playerIdx;
        EXPECT_FALSE(fighter->_slowEffectParticle->IsPlaying()) << fighter->playerIdx;
    }
    EXPECT_FALSE(player._fwRgIndicator->IsActive());
}

// The nickname of the profile as the match starts, or as it is changed in the match, shows as it was typed.
TEST_F(Life, PanelsNameThePlayerByTheNicknameAndEachEnemyByItsFighterAndShowWhoseBarIsWhose) {
    // Set before the fighter is made, so that it starts with the name. A later change reaches the
    // panel through SetPlayerData().
    PlayerManager::Instance().SetNickName("Fox");
    Character& player = Player("Als");
    const Text& name = *player._infoPanel->nameText;
    EXPECT_EQ(name.text, "Fox");
    PlayerManager::Instance().SetNickName("<b>Mo</b>");
    player.SetPlayerData();
    EXPECT_EQ(name.text, "<b>Mo</b>");
    // With rich text on, the tags would be taken as formatting and not shown.
    EXPECT_FALSE(name.isRich);
    EXPECT_EQ(player._infoPanel->hpFillImage->sprite->Name(), "world_hp_player");
    for (const char* fighter : {"Lia", "Ari"}) {
        const Character& enemy = Enemy({3, 0, 0}, fighter);
        EXPECT_EQ(enemy._infoPanel->nameText->text, fighter);
        EXPECT_EQ(enemy._infoPanel->hpFillImage->sprite->Name(), "world_hp_enemy") << fighter;
    }
}

TEST_F(Life, TheTrainingDummyLogsItsEffectsAndRefillsEvenInAPause) {
    Player("Als");
    Character& dummy = TrainingDummyTemplate().Copy(ObjectPoolController::Instance()->Object());
    dummy.SetPosition({0, 0, 3});
    dummy.Hit(0, 300);
    Afflict(dummy, BuffType::SLOW, 60, 25);
    TogglePause();
    log.clear();
    RunFrames(2);
    // Two frames, two log entries: the dummy writes its effects every frame, also while paused.
    EXPECT_EQ(dummy._infoPanel->nameText->text, "SCARECROW");
    EXPECT_EQ(dummy.hp, 700);
    EXPECT_EQ(CountLogged("BUFF\nSLOW : 25\n"), 2);

    // Seven frames of 0.5 seconds count for 0.7 together. With the 2 seconds after them that is
    // about 2.7 of the 3 needed, and 0.4 more completes them. Counted in full, the long frames
    // alone would have brought the refill.
    for (int frame = 0; frame < 7; ++frame) engine->Frame(0.5f);
    RunFor(2);
    EXPECT_EQ(dummy.hp, 700) << "its three seconds are not up: a long frame counts for 0.1 s";
    RunFor(0.4f);
    EXPECT_EQ(dummy.hp, 1000);
    EXPECT_EQ(dummy._infoPanel->curHpText->text, "1000");
    EXPECT_FLOAT_EQ(dummy._infoPanel->hpFillImage->fillAmount, 1);
    EXPECT_THAT(Numbers(dummy), IsEmpty()) << "though the pause holds them up";
    EXPECT_FALSE(dummy.IsSlow());

    // Five times its hit points, and still it does not fall but refills like after any other hit.
    dummy.Hit(0, 5000);
    RunFor(3.1f);
    EXPECT_EQ(dummy.hp, 1000);
    EXPECT_TRUE(dummy.IsAlive());
}

TEST_F(Life, TheTrainingDummyFeelsItsEffectsUntilItsRefillTakesThemAway) {
    Player("Als");
    Character& dummy = TrainingDummyTemplate().Copy(ObjectPoolController::Instance()->Object());
    dummy.SetPosition({0, 0, 3});
    Afflict(dummy, BuffType::SLOW, 60, 25);
    Afflict(dummy, BuffType::DOTDMG, 1.5f, 20);
    // Time for one tick of poison, 20 points, and still ahead of the refill at 3 seconds.
    RunFor(1.2f);
    EXPECT_EQ(dummy.hp, 980);
    EXPECT_TRUE(dummy.IsSlow());
    EXPECT_TRUE(IsShown(dummy));

    RunFor(2);
    EXPECT_FALSE(dummy.IsSlow());
    // Adding another effect shows whether the slow was really removed: one merely hidden from the
    // state could come back with it.
    Afflict(dummy, BuffType::STUN, 1);
    EXPECT_EQ(dummy.buffState, (BuffState{{BuffType::STUN, 0}})) << "the slow is gone for good";
}

}  // namespace
}  // namespace thicket
