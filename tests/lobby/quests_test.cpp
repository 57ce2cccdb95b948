/*
 * Checks the daily quest screen against a small quest table of its own: progress texts, points,
 * reward boxes and what they pay. Record adds progress to the player's day, and opening the screen
 * clears the quests that have reached their count, which is why tests call Reopen after recording
 * more. Points from cleared quests open the boxes at 30, 60 and 100.
 */
#include "lobby/popup_controller.h"
#include "platform/ui/image.h"
#include "support/lobby_test.h"

namespace thicket {
namespace {

using enum DailyRecordType;

// A table with no more quests than a day draws, whose points come to 100.
class QuestScreen : public LobbyTest {
protected:
    void SetUp() override {
        // The Point rows are the three boxes and the others the quests, worth 10 + 14 + 6 + 30 +
        // 40 = 100. The table is replaced before the restart so that the game loads this one.
        ReplaceAsset("Datas/QuestDatas.csv",
                     "Number,Target,Count,Reward,Rewardtype,LocalizeCode\n"
                     "5001,Point,30,80,Coin,31009\n"
                     "5002,Point,60,5,Key1,31009\n"
                     "5003,Point,100,10,Key1,31009\n"
                     "5101,Kill,5,10,Point,31002\n"
                     "5102,Kill,7,14,Point,31002\n"
                     "5201,Play,1,6,Point,31001\n"
                     "5301,Win,2,30,Point,31008\n"
                     "5401,Quest,4,40,Point,31007");
        Restart();
        EnterMenu();
    }

    static void Record(DailyRecordType type, int amount) { Quests().RecordDailyQuestData(type, amount); }

    // A box can be pressed when its points are reached and it has not been claimed yet.
    static std::vector<int> OpenBoxes() {
        std::vector<int> open;
        for (const int idx : {0, 1, 2}) {
            if (CanPress(Format("Reward{}", idx))) open.push_back(idx);
        }
        return open;
    }

    static float Points() { return Element("Points/Fill").Get<Image>().fillAmount; }

    void Reopen() {
        Tap("Home");
        Tap("Quests");
    }
};

TEST_F(QuestScreen, ReachedQuestIsClearedOnceWhenTheScreenOpens) {
    Record(Kill, 4);
    Tap("Quests");
    EXPECT_EQ(TextOf("TopBar/Title"), "Daily Quests");
    EXPECT_EQ(TextOf("Milestones/Caption"), "Today's Rewards");
    EXPECT_EQ(TextOf("List/Title"), "Defeat 5 enemies");
    EXPECT_EQ(TextOf("List/Count"), "<color=#FFFFFFFF>(4/5)</color>");
    EXPECT_EQ(Find("List/Done"), nullptr);

    Record(Kill, 1);
    Reopen();
    EXPECT_EQ(TextOf("List/Count"), "<color=#FFEB04FF>(5/5)</color>");
    EXPECT_NE(Find("List/Done"), nullptr);
    Record(Kill, 2);
    Reopen();
    EXPECT_EQ(TextOf("List/Count"), "<color=#FFEB04FF>(7/5)</color>");
    EXPECT_NE(Find("List/Done"), nullptr);
    // The first kill quest was reached at both visits but counts once, or this would be 3. The two
    // kill quests give 10 + 14 = 24 of 100 points.
    EXPECT_EQ(Quests().GetRecordData(ClearQuest), 2);
    EXPECT_FLOAT_EQ(Points(), 0.24f);
    EXPECT_THAT(OpenBoxes(), testing::IsEmpty());

    // Adds 6 points, which brings 24 to exactly the 30 of the first box.
    Record(Play, 1);
    Reopen();
    EXPECT_EQ(OpenBoxes(), std::vector{0});
    EXPECT_NE(Find("Milestone0/Reached"), nullptr);
    EXPECT_EQ(Find("Milestone1/Reached"), nullptr);
}

TEST_F(QuestScreen, BoxesAreClaimedInAnyOrderAndOnlyOnceADay) {
    // Seven of each meets the counts 5, 7, 1 and 2, so four quests clear, which is what the quest
    // for clearing four needs.
    for (const DailyRecordType type : {Kill, Play, Win}) Record(type, 7);
    Tap("Quests");
    EXPECT_FLOAT_EQ(Points(), 1);  // The last quest has counted the four cleared before it.
    EXPECT_EQ(TextOf("Milestone0/Share"), "30%");
    EXPECT_EQ(TextOf("Milestone1/Share"), "60%");
    EXPECT_EQ(TextOf("Milestone2/Share"), "100%");

    EXPECT_NE(Find("Milestone2/Reached"), nullptr);
    EXPECT_EQ(PictureAt("Reward0/Icon"), "icon_coin");
    EXPECT_EQ(PictureAt("Reward1/Icon"), "key_1");
    EXPECT_EQ(PictureAt("Reward2/Icon"), "key_1");
    // Of two boxes tapped at once just the first pays. The other stays open, as the list of open
    // boxes after the restart shows.
    TapTogether("Reward1", "Reward2");
    EXPECT_EQ(TextOf("RewardPopup/Words"), "5 Normal Key");
    EXPECT_EQ(PictureAt("RewardPopup/Picture"), "key_1");
    Press(Key::Back);
    // Already claimed, so no popup may appear.
    Tap("Reward1");
    EXPECT_EQ(PopupController::Instance().Peek(), nullptr);

    Restart();
    EnterMenu();
    Player().GetGold(120);
    Tap("Quests");
    EXPECT_EQ(TextOf("TopBar/Gold/Amount"), "120");
    EXPECT_EQ(OpenBoxes(), (std::vector{0, 2}));
    EXPECT_EQ(TextOf("Reward0/Amount"), "x80");
    Tap("Reward0");
    EXPECT_EQ(TextOf("RewardPopup/Words"), "80 Coin");
    EXPECT_EQ(PictureAt("RewardPopup/Picture"), "icon_coin");
    Tap("RewardPopup/OK");
    EXPECT_EQ(TextOf("TopBar/Gold/Amount"), "200");
    // The keys of the second box were saved before the restart. The last box adds its 10 to make
    // 15.
    EXPECT_EQ(Player().InfoArgs().normalKey, 5);
    EXPECT_EQ(OpenBoxes(), std::vector{2});
    EXPECT_EQ(TextOf("Reward2/Amount"), "x10");
    Tap("Reward2");
    EXPECT_EQ(TextOf("RewardPopup/Words"), "10 Normal Key");
    EXPECT_EQ(Player().InfoArgs().normalKey, 15);
}

}  // namespace
}  // namespace thicket
