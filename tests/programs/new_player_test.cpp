// A new player's first evening, by touches alone.
#include "characters/character.h"
#include "core/sound_controller.h"
#include "data/player_manager.h"
#include "data/quest_controller.h"
#include "match/character_spawn_controller.h"
#include "playtest/match_play.h"
#include "playtest/routes.h"
#include "support/lobby_test.h"

namespace thicket {
namespace {

class NewPlayer : public LobbyTest {
protected:
    void PlayAndWatchTheVideo() {
        // The loops below play until there is enough gold or a quest is done and have no limit of
        // their own. Twelve matches are allowed, and the thirteenth call throws.
        if (++_matches > 12) throw std::runtime_error("the evening has grown too long");
        EnterMatch(*this, kMapChoices[0]);
        // The match number serves as the seed, so the matches differ from each other but are the
        // same in every run.
        PlayMatch(*this, _matches);
        Tap("Result/Video");
        RunFor(6);
        Tap("Result/Home");
        WaitForScene(*this, SceneIndex::MainMenu);
    }

    void EarnGold(int gold) {
        while (!Player().IsEnoughGold(gold)) PlayAndWatchTheVideo();
    }

    void EarnAndClaimAQuestBox() {
        // Each pass leaves the quest screen, plays a match and opens the screen again. When the
        // loop ends the screen is therefore open, ready for the reward.
        for (Tap("Quests"); !CanPress("Reward0"); Tap("Quests")) {
            GoHome(*this);
            PlayAndWatchTheVideo();
        }
        Tap("Reward0");
        Press(Key::Back);
        GoHome(*this);
    }

    void BuyKeysAndOpenAChest() {
        // The gold comes first, because matches are entered from the main menu and not from the
        // shop.
        EarnGold(150);
        Tap("Shop");
        ChooseOffer(*this, "NormalKeys");
        Tap("Confirm");
        Press(Key::Back);
        GoHome(*this);
        OpenChest(*this, "NormalChest");
    }

    // The first tile's item goes to the slot of its kind, and is then fed the other.
    void EquipAndFeedAnItem() {
        for (const char* slot : {"SlotHelmet", "SlotArmor", "SlotShoes", "SlotAccessary"}) {
            // The item's kind is not known here, so it is dragged to one slot after another until
            // something is worn. After that the remaining slots are passed over.
            if (Player().CurrentEquippedList().empty()) Drag(TileAt("Inventory", 0), CenterOf(Element(slot)));
        }
        Tap(TileAt("Inventory", 0));
        Tap("EquipPopup/Upgrade");
        Tap(TileAt("UpgradePopup/Items", 0));
        Tap("UpgradePopup/Upgrade");
        Tap("UpgradePopup/Close");
    }

    void UpgradeTheMainWeapon() {
        for (const char* button :
             {"SlotWeapon1", "EquipPopup/Upgrade", "UpgradePopup/Upgrade", "UpgradePopup/Close"}) {
            Tap(button);
        }
    }

    void LevelUpAndChooseAnotherFighter() {
        Tap("Fighters");
        int turns = 0;
        // The first turn comes before the first check, so that the fighter shown at the start is
        // not the one picked. At most 19 turns are made.
        do {
            Tap("NextFighter");
            RunFor(2);
        } while (!CanPress("LevelUp") && ++turns < 19);
        Tap("LevelUp");
        Tap("Select");
        WaitForScene(*this, SceneIndex::MainMenu);
    }

    void MuteAndSwitchToKorean() {
        for (const char* button : {"Options", "OptionPopup/Music", "OptionPopup/Korean"}) {
            Tap(button);
            RunFor(1);
        }
    }

private:
    int _matches = 0;
};

TEST_F(NewPlayer, EarnsSpendsAndFindsEverythingAsItWasLeft) {
    LaunchToMainMenu(*this);
    EarnAndClaimAQuestBox();
    // One item is to be worn and another fed to it, and a second fighter is needed to switch to.
    // Chests are opened until both are there.
    while (Player().CopiedOwnEquipDataList().size() < 2 || Player().OwnCharacterDictionary().size() < 2) {
        BuyKeysAndOpenAChest();
    }
    EarnGold(140);
    LevelUpAndChooseAnotherFighter();
    // Counted before the feeding, which uses up one item: hence items - 1 after the restart.
    const std::size_t items = Player().CopiedOwnEquipDataList().size();
    Tap("Equipment");
    EquipAndFeedAnItem();
    UpgradeTheMainWeapon();
    GoHome(*this);
    MuteAndSwitchToKorean();
    // Read after the last purchase, so that it is the amount the next start must find.
    const int gold = Player().InfoArgs().gold;

    Restart();
    StartAndWaitForMenu();
    EXPECT_EQ(Find("NicknameField"), nullptr);
    EXPECT_EQ(Player().NickName(), "Bramble");
    EXPECT_EQ(Player().InfoArgs().gold, gold);
    EXPECT_THAT(QuestController::Instance().GetReceivedQuestReward(), testing::ElementsAre(0));
    EXPECT_TRUE(SoundController::Instance()->BGMMute());
    EXPECT_EQ(TextOf("Shop/Label"), "상점");
    EXPECT_EQ(Player().CopiedOwnEquipDataList().size(), items - 1);
    ASSERT_EQ(Player().CurrentEquippedList().size(), 1);
    const EquipData worn = Player().CurrentEquippedList().front();
    // The fed item may have gained a level or only some experience, and either one shows that the
    // feeding was saved.
    EXPECT_TRUE(worn.level > 1 || worn.exp > 0);

    EnterMatch(*this, kMapChoices[0]);
    const CharacterData& row = Player().CurrentCharacterData();
    const IngameCharacterData& stats = CharacterSpawnController::Instance()->Fighters().front()->gameData;
    EXPECT_NE(row.number, "1001");
    EXPECT_EQ(stats.name, row.name);
    // The fighter was levelled up once, so hpLvUp counts once. With 100 + 10 for the fighter and
    // an item of 20 at level 3 that gains 2.6 a level, the sum is 110 + 20 + floor(5.2) = 135.
    EXPECT_EQ(stats.hp,
              row.hp + row.hpLvUp + worn.hp + FloorToInt(worn.hpLvUp * static_cast<float>(worn.level - 1)));
    EXPECT_GE(stats.WP1Damage(), row.wp1Damage + row.wp1DamageUpgrade);
}

}  // namespace
}  // namespace thicket
