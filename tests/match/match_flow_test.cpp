/*
 * Plays whole matches in the arena, from the curtain and countdown through the falls to the result
 * screen, the gold and the way out, and checks what the screen and the profile then show. The
 * fixture lays out a small map; a test spawns the player, which returns once play has begun, and
 * then fells fighters by index to drive the match on. A fall lowers the count of those remaining
 * and may call in an enemy, start the zone or end the match. The profile outlives a match, so some
 * tests restart and read it again.
 */
#include <queue>
#include <set>

#include "characters/panel/char_info_panel.h"
#include "core/particle.h"
#include "core/particle_controller.h"
#include "core/time_controller.h"
#include "data/data_controller.h"
#include "data/player_manager.h"
#include "data/quest_controller.h"
#include "match/ai/enemy_ctrl.h"
#include "match/character_spawn_controller.h"
#include "match/game_over_popup.h"
#include "match/game_scene.h"
#include "match/ingame_countdown_popup.h"
#include "match/sudden_death.h"
#include "platform/animation/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "playtest/routes.h"
#include "support/arena.h"

namespace thicket {
namespace {

class Match : public Arena {
protected:
    // Three enemies, two at a time, far from each other.
    Match() {
        UseMap("enemies 3\nfirst_call 2", {{'S', {-15, 15}},
                                           {'S', {15, 15}},
                                           {'S', {-15, -15}},
                                           {'S', {15, -15}},
                                           {'P', {9, 9}},
                                           {'Z', {3, 0}}});
    }

    // Looked up anew on each call, so that after a retry it finds the fighters of the present
    // match. Enemies count from 1 in the order they were called in.
    static Character& Fighter(int index) { return *(*CharacterSpawnController::Instance())[index].character; }
    // Goes through the ordinary Hit(), so the fall is credited to the given attacker and the match
    // reacts to it.
    static void Fell(int index, int by = kPlayerIdx) { Fighter(index).Hit(by, 1e5f); }
    static const std::string& Remaining() {
        return CharacterSpawnController::Instance()->_remainEnemyText->text;
    }
    static int Gold() { return PlayerManager::Instance().InfoArgs().gold; }
    static int Today(DailyRecordType type) { return QuestController::Instance().GetRecordData(type); }
    static GameOverPopup& Result() { return Element("Result").Get<GameOverPopup>(); }

    void Win() {
        // The order matters: enemy 3 isn't on the field at first and comes in when enemy 1 falls.
        // The 1.1 s outlast the second before the result screen opens.
        for (const int enemy : {1, 2, 3}) Fell(enemy);
        RunFor(1.1f);
    }
};

TEST_F(Match, TheCountdownEndsWithTheFieldFullAndThenTheClockRuns) {
    SpawnPlayer("Als");
    EXPECT_NEAR(Time::Now(), 4.7, 0.15);
    EXPECT_EQ(Remaining(), "4/4");
    EXPECT_FALSE(GameScene::Instance()->_ingameCountdownPopup->IsActive()) << "the countdown is over";
    EXPECT_EQ(CharacterSpawnController::Instance()->AliveCount(), 3);
    for (const int enemy : {1, 2})
        EXPECT_EQ(Fighter(enemy).hp, Fighter(enemy).gameData.hp) << "at full health";
    RunFor(2.1f);
    EXPECT_EQ(GameScene::Instance()->_secText->text, "02") << "the clock runs";
}

TEST_F(Match, TheMatchLoadsBehindTheCurtainWhichOpensOnThreeTwoOneGo) {
    OpenMatch("Als");
    const Animator& curtain = Element("Curtain").Get<Animator>();
    EXPECT_TRUE(curtain.IsPlaying("Covered")) << "while the match loads";
    std::vector<std::string> shown;
    // OpenMatch() returns while the match is still loading, so the loop can look at the picture
    // after each frame. One held for many frames is noted once, since it must differ from the last
    // one noted.
    while (!GameScene::IsPlayGame()) {
        RunFrames(1);
        const std::string picture = PictureAt("Countdown/Picture");
        if (!picture.empty() && (shown.empty() || shown.back() != picture)) shown.push_back(picture);
    }
    EXPECT_THAT(shown, testing::ElementsAre("countdown_3", "countdown_2", "countdown_1", "countdown_go"));
    EXPECT_TRUE(curtain.IsPlaying("Open"));
}

TEST_F(Match, EachFallCallsTheNextEnemyAndTheZoneStartsOnTheMapsPointOnceNoneIsLeftToCall) {
    SpawnPlayer("Als");
    Fell(1);
    EXPECT_EQ(Remaining(), "3/4");
    EXPECT_EQ(CharacterSpawnController::Instance()->AliveCount(), 3);
    EXPECT_EQ(Fighter(3).hp, Fighter(3).gameData.hp) << "the one called in";
    EXPECT_EQ(CountLogged("SUDDENDEATH START"), 0);
    // The first fall already called in the last enemy, but the zone waits for a fall that finds no
    // one to call. Enemy 3 can do the felling because it has just come in.
    Fell(2, 3);
    EXPECT_EQ(CountLogged("SUDDENDEATH START"), 1);
    EXPECT_THAT(GroundPoint(GameScene::Instance()->_suddenDeath->Position()),
                IsNear(Vector2(3.5f, 0.5f), 0.001f))
        << "on the map's zone point";
    EXPECT_TRUE(GameScene::IsPlayGame());
}

TEST_F(Match, TheLastFallWinsAndTheResultShowsASecondLater) {
    SpawnPlayer("Als");
    RunFor(2.1f);
    Fell(1);
    Fell(2, 3);
    Fell(3);
    EXPECT_EQ(GameScene::State(), GameState::GameOver);
    EXPECT_EQ(Find("Result"), nullptr);

    // The state changes with the last fall, but the popup comes a second later. By then 3.2 s have
    // passed and the result still reads 00:02, so the time stops at the last fall. Enemy 2 fell to
    // enemy 3, which leaves the player two kills.
    RunFor(1.1f);
    EXPECT_NE(Find("Result/Victory"), nullptr);
    EXPECT_TRUE(Result()._winBanner->IsActive());
    EXPECT_FALSE(Result()._lossBanner->IsActive());
    EXPECT_EQ(CountLogged("GAME END"), 1);
    EXPECT_EQ(Result()._resultKillText->text, "2");
    EXPECT_EQ(Result()._resultTimeText->text, "00:02");
}

TEST_F(Match, AWonMatchCountsForTheDailyQuestsAndPaysGold) {
    SpawnPlayer("Als");
    RunFor(3.1f);
    Fell(1);
    Fell(2, 3);
    Fell(3);
    RunFor(1.1f);
    EXPECT_EQ(CountLogged("GAME START: MainPlay_Forest : 1001"), 1);
    EXPECT_EQ(Today(DailyRecordType::Play), 1);
    EXPECT_EQ(Today(DailyRecordType::Kill), 2);
    EXPECT_EQ(Today(DailyRecordType::Win), 1);
    // About 4.2 s have passed by now, so a record of 3 shows that the time after the last fall
    // isn't counted.
    EXPECT_EQ(Today(DailyRecordType::LiveTime), 3) << "seconds, beside the two kills";
    // Reading the gold after a restart proves that it was saved. A win with two kills pays 120
    // here, and one with three pays the 130 that the video triples below.
    Restart();
    EXPECT_EQ(Gold(), 120);
}

// The profile's nickname, whatever it holds, and an enemy by the name of its fighter.
TEST_F(Match, TheNicknameShowsAsTypedOverThePlayersHeadAndOnTheResult) {
    SpawnPlayer("Als");
    PlayerManager::Instance().SetNickName("<b>Poppy</b>");
    Restart();
    SpawnPlayer("Als");
    EXPECT_EQ(Fighter(1)._infoPanel->nameText->text, Fighter(1).gameData.name);
    const Text& overTheHead = *Fighter(kPlayerIdx)._infoPanel->nameText;
    Win();
    for (const auto& [where, name] : {std::pair<const char*, const Text*>{"over the head", &overTheHead},
                                      {"on the result", Result()._playerNameText}}) {
        EXPECT_EQ(name->text, "<b>Poppy</b>") << where;
        EXPECT_FALSE(name->isRich) << where;
    }
    EXPECT_EQ(Result()._playerLevelText->text, "0") << "a new profile's rank";
}

TEST_F(Match, QueueDrawsEachEnemyFromTheEightFightersOfTheTable) {
    UseMap("enemies 40\nfirst_call 0", {{'S', {-15, 15}}, {'P', {9, 9}}, {'Z', {3, 0}}});
    SpawnPlayer("Als");
    // With nobody called in at the start, the queue still holds the forty draws. It is copied
    // because a std::queue can be read through only by popping it.
    std::queue<std::string> queue = CharacterSpawnController::Instance()->enemySpawnQuene;
    std::set<std::string> drawn;
    for (; !queue.empty(); queue.pop()) drawn.insert(queue.front());
    EXPECT_THAT(drawn, testing::ElementsAre("1001", "1002", "1003", "1004", "1005", "1006", "1007", "1008"));
}

// Each enemy fights at the first level with the first levels of both its weapons, as the table gives them.
TEST_F(Match, EnemiesFightAtTheFirstLevels) {
    SpawnPlayer("Als");
    for (const int enemy : {1, 2}) {
        const IngameCharacterData& stats = Fighter(enemy).gameData;
        // The fighters are drawn at random, so the expected figures come from the table row of
        // whichever one was drawn.
        const IngameCharacterData first(DataController::Instance().GetCharacterForId(stats.number), 1, 1, 1);
        EXPECT_EQ(stats.level, 1);
        EXPECT_EQ(stats.WP1Damage(), first.WP1Damage()) << stats.name;
        EXPECT_EQ(stats.WP2Damage(), first.WP2Damage()) << stats.name;
    }
}

TEST_F(Match, KillCountShowsOnlyThePlayersOwnKills) {
    SpawnPlayer("Als");
    // A reference, so that each check reads the text as it stands; a copy would stay at 0.
    const std::string& kills = GameScene::Instance()->_killCountText->text;
    Fell(1, 2);
    EXPECT_EQ(kills, "0");
    Fell(2);
    EXPECT_EQ(kills, "1");
}

TEST_F(Match, LossHalvesTheGoldAndGearRaisesIt) {
    SpawnPlayer("Als");
    // Their gold bonus, 5 and 5 more a level, sits at option level 4 and 3: 20 % and 15 %.
    for (const char* item : {"2409", "2210"}) {
        PlayerManager::Instance().EquippingEquipItem(DataController::Instance().GetEquipData(item).value());
    }
    for (int kill = 0; kill < 13; ++kill) SpawnEnemy("Ari", {9, 0, 0});
    for (int enemy = 1; enemy <= 13; ++enemy) Fell(enemy);
    // The thirteen falls leave the map's own count untouched, so the match is still on and the
    // player can still lose it.
    ASSERT_EQ(Remaining(), "4/4");
    Fell(kPlayerIdx, SuddenDeath::kAttackerIdx);
    EXPECT_EQ(Remaining(), "3/4") << "the player's fall counts too";
    RunFor(1.1f);

    EXPECT_NE(Find("Result/Defeat"), nullptr);
    EXPECT_TRUE(Result()._lossBanner->IsActive());
    EXPECT_FALSE(Result()._winBanner->IsActive());
    // Thirteen kills at 10 each make 130, and the loss halves that to 65.
    EXPECT_EQ(Result()._rewardGoldText->text, "65");
    EXPECT_EQ(Result()._rewardGoldBonusText->text, "+ 35.0%");
    EXPECT_EQ(Result()._resultGoldBonusText->text, "+ 35.0%");
    EXPECT_EQ(Result()._rewardTotalGoldText->text, "87") << "65 and 35 % of it, 87.75, rounded down";
    EXPECT_EQ(Gold(), 87);
    EXPECT_EQ(Today(DailyRecordType::Win), 0);
}

TEST_F(Match, WatchedVideoTriplesTheGoldOnce) {
    SpawnPlayer("Als");
    Win();
    EXPECT_EQ(Find("Result/VideoBonus"), nullptr) << "before the video";
    Tap("Result/Video");
    // The gold shows when the video has paid: 130 for the win becomes 390. The close button may or
    // may not be there by then. The second tap gets 8 s to pay again, and the gold must stay at
    // 390.
    RunUntil([] { return Gold() > 130; });
    if (Find("CloseVideo") != nullptr) Tap("CloseVideo");
    RunFor(1);
    Tap("Result/Video");
    RunFor(8);
    EXPECT_EQ(Gold(), 390);
    EXPECT_EQ(Result()._rewardTotalGoldText->text, "390");
    EXPECT_NE(Find("Result/VideoBonus"), nullptr);
}

TEST_F(Match, RewardThatComesAfterTheResultScreenIsGoneIsStillPaid) {
    SpawnPlayer("Als");
    Win();
    Tap("Result/Video");
    // Called right after the tap that starts the video, so the screen is left before the reward
    // arrives and the payment can't depend on the popup.
    Result().OnTouchRetryButton();
    RunFor(8);
    EXPECT_EQ(Gold(), 390);
}

TEST_F(Match, RetryPlaysTheMatchAgainAndHomeGoesBackToTheMenu) {
    SpawnPlayer("Als");
    Win();
    Tap("Result/Retry");
    WaitForPlay(*this);
    EXPECT_EQ(Find("Result"), nullptr);
    EXPECT_EQ(Remaining(), "4/4");

    Win();
    Tap("Result/Home");
    WaitForScene(*this, SceneIndex::MainMenu);
}

TEST_F(Match, PauseStopsTheFieldAndTheClockAndNeverCarriesOver) {
    SpawnPlayer("Als");
    RunFor(0.5f);
    // Half a second has been played, so the clock reads 00; had it run on through the 3 s of the
    // pause, it would read 03.
    TogglePause();
    const Vector3 enemyPlace = Fighter(1).Position();
    RunFor(3);
    EXPECT_EQ(Fighter(1).Position(), enemyPlace);
    for (const int fighter : {kPlayerIdx, 1, 2})
        EXPECT_EQ(Fighter(fighter).animator->speed, 0) << "its animation";
    EXPECT_EQ(GameScene::Instance()->_secText->text, "00");
    EXPECT_EQ(GameScene::Instance()->pauseButton->image->color, Color::Red);

    // The match is left while still paused, and the next one must have dropped the pause by the
    // time it is loading.
    Tap("Home");
    WaitForScene(*this, SceneIndex::MainMenu);
    ReachMainMenu(*this);
    EnterMatch(*this, kMapChoices[0]);
    EXPECT_FALSE(TimeController::Instance().ObjectPause());
    EXPECT_EQ(GameScene::State(), GameState::Loading);

    WaitForPlay(*this);
    const Vector2 place = GroundPoint(Fighter(kPlayerIdx).Position());
    EXPECT_THAT(place,
                testing::AnyOf(IsNear(Vector2(-14.5f, 15.5f), 0.01f), IsNear(Vector2(15.5f, 15.5f), 0.01f),
                               IsNear(Vector2(-14.5f, -14.5f), 0.01f), IsNear(Vector2(15.5f, -14.5f), 0.01f)))
        << "the player enters on a spawn point";
}

TEST_F(Match, LeavingInTheMiddleOfAFightLeavesNoEffectPlaying) {
    for (const char* wayOut : {"Result/Retry", "Result/Home", "Hud/Home"}) {
        Restart();
        Character& player = SpawnPlayer("Ari");
        for (const char* name : {"Als", "Baba", "Bebee", "Wingky"}) {
            MindOf(SpawnEnemy(name, {3, 0, 2})).SetEnabled(true);
        }
        player.SetImmortal(true);
        RunFor(1.1f);
        // The immortal player can't be felled, so a kill is reported directly to end the match.
        // The result screen opens during the wait that follows.
        if (std::string_view(wayOut).starts_with("Result")) GameScene::Instance()->NoticeKill(1, kPlayerIdx);
        RunFor(1);
        player.QuickThrow({2, 0, 0});
        RunFor(1);

        const auto particles = ParticleController::Instance().Object().FindAllInTree<Particle>();
        // Some effect must be playing, or the check after the click would prove nothing.
        ASSERT_GT(std::ranges::count_if(particles, &Particle::IsActive), 0);
        // The click is raised directly and no frame runs before the check, so leaving must stop
        // the effects at once. The same particles are read again afterwards, so they must outlive
        // the click.
        Element(wayOut).Get<Button>().onClick.Raise();
        EXPECT_EQ(std::ranges::count_if(particles, &Particle::IsActive), 0) << wayOut;
        RunFor(6);
    }
}

}  // namespace
}  // namespace thicket
