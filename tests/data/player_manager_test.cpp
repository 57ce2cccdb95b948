/*
 * Drives the player's profile through its public calls and checks the outcome in memory, in the
 * log and in the save file. The fixture starts the services once; calling StartServices again
 * inside a test stands for the next run of the game and makes it load what was written. Several
 * tests edit or replace the file between two starts to see which profiles are accepted, which
 * entries are skipped and when the file is moved aside or left alone. The last test covers a small
 * helper for shares and needs no services.
 */
#include <cerrno>
#include <climits>
#include <functional>
#include <set>
#include <system_error>

#include "core/streams/binary_stream.h"
#include "data/amounts.h"
#include "support/data_test.h"

namespace thicket {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kFile = "playerInfo.dat";

class Profile : public DataTest {
protected:
    Profile() { StartServices(); }

    // Makes a copy, so the result keeps the level and experience the item had when gained,
    // whatever happens to the owned entry later. The item must be in the catalogue: an unknown
    // sprite number yields no value.
    static EquipData Gain(EquipType slot, int spriteNumber) {
        return EquipData(Player().AddNewEquipData(slot, spriteNumber, true).value());
    }

    // Reads the file again on each call, so a check through it proves that a change was written
    // and not just made in memory.
    PlayerData Saved() const { return BinaryStream::Deserialize<PlayerData>(ReadSave(kFile)).value(); }
};

TEST_F(Profile, FirstStartWritesOneWithOnlyTheStarter) {
    const PlayerData saved = Saved();
    EXPECT_EQ(saved.nickname, "");
    EXPECT_EQ(saved.selectCharacterID, "1001");
    EXPECT_EQ(saved.ownCharacterDictionary.size(), 1);
    EXPECT_EQ(Player().CurrentCharacterLevel(), 1);
    // An unowned fighter has level 0, but no entry for its cards, so asking for their count
    // throws.
    EXPECT_EQ(Player().GetCharacterLevel("1002"), 0);
    EXPECT_THROW(Player().GetCharacterCardCount("1002"), std::out_of_range);
    EXPECT_EQ(CountLogged("", LogLevel::Error), 0);
}

TEST_F(Profile, OutlivesTheRunWithFightersInTheOrderGained) {
    Player().SetNickName("여우");
    EXPECT_EQ(Saved().nickname, "여우");
    // 1009 comes before 1003 on purpose: a container sorted by id would turn them round after
    // loading.
    Player().AddNewCharacter("1009", true);
    Player().AddNewCharacter("1003", true);
    Player().SetCurrentCharacterID("1009");
    EXPECT_EQ(Saved().selectCharacterID, "1009");
    EXPECT_THAT(Player().LevelUpCurrnetCharacterWeapon(EquipType::WEAPON2),
                testing::Pointee(testing::Field(&CharacterLevelArgs::wp2Level, 2)));
    // With false the fighter is not written. Nothing that saves may follow before the restart, or
    // 1004 could reach the file and break the list expected below.
    Player().AddNewCharacter("1004", false);

    StartServices();
    EXPECT_EQ(Player().NickName(), "여우");
    using testing::Key;
    EXPECT_THAT(Player().OwnCharacterDictionary(),
                testing::ElementsAre(Key("1001"), Key("1009"), Key("1003")));
    EXPECT_EQ(EquipData(EquipType::WEAPON1, Player().CurrentCharacterData()).level, 1);
    EXPECT_EQ(EquipData(EquipType::WEAPON2, Player().CurrentCharacterData()).level, 2);
}

// Runs the same steps for four currencies through member pointers. A refused payment must leave
// the 99 in place, since paying exactly 99 afterwards has to succeed and leave 0.
TEST_F(Profile, CurrenciesAreSpentOnlyWhenHeldAndStopAtTheLargestValue) {
    struct Currency {
        void (PlayerManager::*gain)(int);
        bool (PlayerManager::*spend)(int);
        int PlayerData::*held;
        const char* refusal;
    };
    for (const auto& [gain, spend, held, refusal] : {
             Currency{&PlayerManager::GetGold, &PlayerManager::UseGold, &PlayerData::gold,
                      "골드 부족 : 99 : 100"},
             {&PlayerManager::GetGem, &PlayerManager::UseGem, &PlayerData::gem, "젬 부족 : 99 : 100"},
             {&PlayerManager::GetNormalKey, &PlayerManager::UseNormalKey, &PlayerData::normalKey,
              "일반 키 부족 - Own: 99 Need: 100"},
             {&PlayerManager::GetRareKey, &PlayerManager::UseRareKey, &PlayerData::rareKey,
              "레어 키 부족 - Own: 99 Need: 100"},
         }) {
        SCOPED_TRACE(refusal);
        (Player().*gain)(99);
        EXPECT_FALSE((Player().*spend)(100));
        EXPECT_FALSE((Player().*spend)(-1));
        // The refusal text names the amount held and the amount needed. The attempt to spend -1 is
        // refused too, but adds no second line with this text.
        EXPECT_EQ(CountLogged(refusal), 1);
        EXPECT_TRUE((Player().*spend)(99));
        EXPECT_EQ(Saved().*held, 0);
        (Player().*gain)(INT_MAX);
        (Player().*gain)(1);
        EXPECT_EQ(Saved().*held, INT_MAX);
    }
    // The day's gold record took in 99, INT_MAX and 1, so it has to stop at the largest value as
    // well instead of wrapping round.
    EXPECT_EQ(Quests().GetRecordData(DailyRecordType::Gold), INT_MAX);
}

// 3 - 5 gives 0, not -2. This matters beyond the amount itself, because a profile with a negative
// total is turned away at the next start.
TEST_F(Profile, ANegativeGainEmptiesATotalAndTheProfileStillLoads) {
    struct Total {
        const char* name;
        std::function<void(int)> gain;
        std::function<int(const PlayerData&)> held;
    };
    for (const auto& [name, gain, held] : {
             Total{"gold", [](int amount) { Player().GetGold(amount); }, &PlayerData::gold},
             {"gems", [](int amount) { Player().GetGem(amount); }, &PlayerData::gem},
             {"normal keys", [](int amount) { Player().GetNormalKey(amount); }, &PlayerData::normalKey},
             {"rare keys", [](int amount) { Player().GetRareKey(amount); }, &PlayerData::rareKey},
             {"cards", [](int amount) { Player().AddCharacterCard("1001", amount, true); },
              [](const PlayerData& data) { return data.characterCardDictionary.At("1001"); }},
         }) {
        SCOPED_TRACE(name);
        gain(3);
        gain(-5);
        EXPECT_EQ(held(Saved()), 0);
    }
    EXPECT_EQ(Quests().GetRecordData(DailyRecordType::Gold), 0);

    // The next start has to accept the file; a rejected one would be logged under its new name.
    StartServices();
    EXPECT_EQ(CountLogged("playerInfo.dat.bad"), 0);
}

// One card pays for the unlock: of 3 cards 2 remain. Adding 0 cards unlocks nothing, and removing
// 0 from a fighter that is not owned still reports failure.
TEST_F(Profile, FirstCardUnlocksTheFighter) {
    Player().AddCharacterCard("1002", 0, true);
    EXPECT_FALSE(Player().IsOwnCharacter("1002"));
    EXPECT_FALSE(Player().RemoveCharacterCard("1002", 0, true));
    Player().AddCharacterCard("1002", 3, true);
    EXPECT_EQ(Player().GetCharacterCardCount("1002"), 2);

    // A removal is all or nothing. Asking for 3 of 2 takes none, so the next call still finds 2
    // and leaves 1.
    EXPECT_FALSE(Player().RemoveCharacterCard("1002", 3, true));
    EXPECT_TRUE(Player().RemoveCharacterCard("1002", 1, true));
    EXPECT_EQ(Saved().characterCardDictionary.At("1002"), 1);
    Player().AddCharacterCard("1002", INT_MAX, true);
    EXPECT_EQ(Player().GetCharacterCardCount("1002"), INT_MAX);

    // The unlock reaches the file even with false, but the card left over from the two does not,
    // so the saved count is 0.
    Player().AddCharacterCard("1004", 2, false);
    EXPECT_EQ(Saved().characterCardDictionary.At("1004"), 0);
}

// From level 1, 29 steps reach the limit, so the loop tries two more. The item is asked to rise by
// 40 in one call and must stop at 30 as well.
TEST_F(Profile, NoLevelPassesThirty) {
    for (int step = 0; step < 31; ++step) {
        Player().LevelUpCharacter("1001", false);
        Player().LevelUpCurrnetCharacterWeapon(EquipType::WEAPON1);
    }
    Player().LevelUpEquipData(Gain(EquipType::ARMOR, 1).instanceCode, 40, 0);

    StartServices();
    EXPECT_THAT(*Player().GetCurrentCharacterWeaponLevel(), testing::FieldsAre(30, 30, 1, 0, 0));
    EXPECT_EQ(Player().CopiedOwnEquipDataList().at(0).level, 30);
}

TEST_F(Profile, EachSlotWearsOneItemWhichLevelsWithItsOwnedEntry) {
    // Gained first, so it is entry 0 of the owned list, and put on last, so it has to push the
    // other helmet out of the slot.
    const EquipData second = Gain(EquipType::HELMET, 2);
    EXPECT_EQ(std::tie(second.level, second.exp), std::tuple(1, 0));
    for (const EquipData& item : {Gain(EquipType::HELMET, 1), Gain(EquipType::SHOES, 1), second}) {
        Player().EquippingEquipItem(item);
    }
    // The worn item and the owned entry are stored separately, so a level-up has to change both.
    // After the restart each is checked: 1 + 2 gives level 3.
    Player().LevelUpEquipData(second.instanceCode, 2, 15);

    StartServices();
    EXPECT_EQ(Player().CurrentEquippedList().size(), 2);
    for (const EquipData& item :
         {Player().CurrentEquipDictionary().at(EquipType::HELMET), Player().CopiedOwnEquipDataList().at(0)}) {
        EXPECT_EQ(std::tie(item.spriteKey, item.level, item.exp), std::tuple("helmet02", 3, 15));
    }
    // The local copy still says level 1, so taking the item off must not depend on its level
    // matching. It leaves the worn list but stays owned.
    Player().UnEquippingEquipItem(second);
    EXPECT_FALSE(Player().IsEquipped(second.instanceCode));
    EXPECT_EQ(Saved().equippedList.size(), 1);
    EXPECT_EQ(Saved().ownEquipList.size(), 3);
}

TEST_F(Profile, ItemsMadeAtOneMomentGetDifferentCodes) {
    // The clock stands still from here on. That fixes the code expected below, and it means that
    // the moment alone cannot tell the following items apart.
    now = DateTime::Of(2026, 12, 17, 14, 5, 9);
    now.ticks += 1'234'000;
    const EquipData early = Data().GetEquipData(EquipType::HELMET, 1).value();
    EXPECT_EQ(early.instanceCode, "HELMET_helmet01_18d0a9d_b9b7e2");

    const EquipData first = Gain(EquipType::HELMET, 1);
    const EquipData second = Gain(EquipType::HELMET, 1);
    // Adding an item that already carries a code goes through the same check: its code gives way
    // if an owned item has it.
    const std::string third = Player().AddNewEquipData(early, true).instanceCode;
    EXPECT_EQ((std::set{first.instanceCode, second.instanceCode, third}).size(), 3);

    // Two equal helmets differ only in their codes, so the removal has to go by the code and leave
    // the first one in place.
    Player().RemoveEuipData(&second);
    EXPECT_TRUE(Player().IsInstanceCodeTaken(first.instanceCode));
    EXPECT_EQ(Saved().ownEquipList.size(), 2);
    EXPECT_FALSE(Player().LevelUpEquipData(second.instanceCode, 1, 0));
    EXPECT_FALSE(Player().AddNewEquipData(EquipType::HELMET, 99, true));
}

// Items that cannot be found are left out of the lists the game sees, but a later save must not
// drop them from the file. They keep their places in front of what is gained afterwards.
TEST_F(Profile, ItemThatLeftTheCatalogueIsSkippedAndStaysInTheFile) {
    Player().EquippingEquipItem(Gain(EquipType::HELMET, 1));
    Gain(EquipType::ARMOR, 1);
    PlayerData profile = Saved();
    profile.ownEquipList[0].number = profile.equippedList[0].number = "gone";
    profile.ownEquipList[1].number = "lost";
    WriteSave(kFile, BinaryStream::Serialize(profile));

    StartServices();
    // The item stands in both the owned and the worn list, yet it is reported once.
    EXPECT_EQ(CountLogged("gone"), 1);
    EXPECT_EQ(CountLogged("lost"), 1);
    EXPECT_THAT(Player().CurrentEquippedList(), testing::IsEmpty());
    Player().EquippingEquipItem(Gain(EquipType::SHOES, 1));
    EXPECT_EQ(Player().CopiedOwnEquipDataList().size(), 1);
    std::vector<std::string> owned;
    for (const EquipSaveData& entry : Saved().ownEquipList) owned.push_back(entry.number);
    EXPECT_THAT(owned, testing::ElementsAre("gone", "lost", "2301"));
}

TEST_F(Profile, WornItemThatLeftTheCatalogueMakesWayForTheNextOneOfItsSlot) {
    for (const EquipType slot :
         {EquipType::HELMET, EquipType::ARMOR, EquipType::SHOES, EquipType::ACCESSARY}) {
        SCOPED_TRACE(NameOf(slot));
        // Each slot needs a new profile, since the indices used below count on a list that holds
        // just this round's items.
        fs::remove(setup.dataFolder / kFile);
        StartServices();
        // A second worn item of another slot shows that only the slot in question is cleared. For
        // shoes it has to be a helmet.
        const EquipData other = Gain(slot == EquipType::SHOES ? EquipType::HELMET : EquipType::SHOES, 1);
        for (const EquipData& item : {Gain(slot, 1), other}) Player().EquippingEquipItem(item);
        PlayerData profile = Saved();
        // The orders differ: this slot's item was gained second but put on first, so it is entry 1
        // of the owned list and entry 0 of the worn list.
        profile.ownEquipList[1].number = profile.equippedList[0].number = "gone";
        WriteSave(kFile, BinaryStream::Serialize(profile));

        StartServices();
        const EquipData next = Gain(slot, 2);
        Player().EquippingEquipItem(next);
        StartServices();
        std::vector<std::string> worn;
        for (const EquipSaveData& entry : Saved().equippedList) worn.push_back(entry.instanceCode);
        // The unknown item has lost its place in the worn list to the new one, while the owned
        // list still holds it at index 1.
        EXPECT_THAT(worn, testing::ElementsAre(other.instanceCode, next.instanceCode));
        EXPECT_EQ(Saved().ownEquipList.at(1).number, "gone");
    }
}

TEST_F(Profile, UnreadableOneIsMovedAsideUnderAFreeName) {
    Player().SetNickName("Fox");
    Gain(EquipType::HELMET, 1);
    // Three files that cannot be read as a profile at all: an empty one, one cut off after 100
    // bytes and one that holds another record. The ones added below can be read, but their
    // contents break a rule.
    std::vector<std::string> files{"", ReadSave(kFile).substr(0, 100), ReadSave("Option.sv")};
    for (const auto spoil : std::initializer_list<void (*)(PlayerData&)>{
             [](PlayerData& data) { data.selectCharacterID = "1002"; },
             [](PlayerData& data) { data.ownCharacterDictionary.At("1001").level = 31; },
             [](PlayerData& data) { data.ownCharacterDictionary.At("1001").wp2Level = 0; },
             [](PlayerData& data) { data.ownCharacterDictionary.Add("1002", {}); },
             [](PlayerData& data) { data.characterCardDictionary.Add("9999", 1); },
             [](PlayerData& data) { data.ownEquipList[0].level = 0; },
             [](PlayerData& data) { data.ownEquipList[0].exp = INT_MAX; },
             [](PlayerData& data) { data.gem = -1; },
             [](PlayerData& data) {
                 // Selected, owned and given a card count, so the lists agree with one another and
                 // only the id itself is left to object to.
                 data.selectCharacterID = "9999";
                 data.ownCharacterDictionary.Add("9999", {});
                 data.characterCardDictionary.Add("9999", 0);
             },
         }) {
        // Nothing is written in this loop, so each copy starts from the same good profile and
        // carries just its own damage.
        PlayerData profile = Saved();
        spoil(profile);
        files.push_back(BinaryStream::Serialize(profile));
    }

    for (std::size_t at = 0; at < files.size(); ++at) {
        WriteSave(kFile, files[at]);
        StartServices();
        // Files moved aside earlier stay in the folder, so each round takes the next free name:
        // first no number, then 1, and 11 for the last of the twelve.
        const std::string kept = "playerInfo.dat.bad" + (at == 0 ? "" : std::to_string(at));
        EXPECT_EQ(CountLogged(kept), 1) << kept;
        EXPECT_EQ(ReadSave(kept), files[at]) << kept;
        EXPECT_EQ(Saved().nickname, "") << kept;
    }

    // After the last rejected file the new profile has to save normally, without another move.
    log.clear();
    Player().SetNickName("Fox");
    EXPECT_EQ(CountLogged("moved to"), 0);
    EXPECT_EQ(Saved().nickname, "Fox");
}

TEST_F(Profile, OneThatCannotBeOpenedStopsTheStartAndIsLeftAlone) {
    const fs::path path = setup.dataFolder / kFile;
    fs::remove(path);
    // The link has no target, so opening it fails with ENOENT just as for an absent file. The
    // start must still tell the two apart, or it would write a new profile over one that is merely
    // out of reach.
    fs::create_symlink("/an/unplugged/disk", path);
    StartServices();
    EXPECT_EQ(TakeFatalMessage(), Format("the saved profile is left as it is: cannot open {}: {}",
                                         path.string(), std::generic_category().message(ENOENT)));
    EXPECT_TRUE(fs::is_symlink(path));
    EXPECT_FALSE(fs::is_symlink(setup.dataFolder / "playerInfo.dat.bad"));
}

TEST_F(Profile, FailedSaveIsLoggedAsAnErrorAndTheGameGoesOn) {
    Player().GetGem(5);
    // A save goes through this temporary name. A directory in its place makes the write fail
    // before the real file is touched, which is why 5 gems are still there.
    const fs::path obstacle = setup.dataFolder / "playerInfo.dat.tmp";
    fs::create_directory(obstacle);
    log.clear();
    Player().GetGem(1);
    EXPECT_EQ(CountLogged("Save failed", LogLevel::Error), 1);
    EXPECT_EQ(CountLogged("Save PlayerData"), 0);
    EXPECT_EQ(Saved().gem, 5);

    fs::remove(obstacle);
    Player().GetGem(1);
    EXPECT_EQ(CountLogged("Save PlayerData"), 1);
    // The gem from the failed save was kept in memory: 5 + 1 + 1 = 7 arrives with the next save
    // that succeeds.
    EXPECT_EQ(Saved().gem, 7);
}

// The share is held / needed kept between 0 and 1, so 6 of 4 gives 1 and -2 of 4 gives 0. A need
// of 0 or less counts as met, which also avoids dividing by zero.
TEST(Amounts, AShareRunsFromNoneToAllAndIsAllWhereNothingIsNeeded) {
    const std::tuple<int, int, float> cases[] = {
        {0, 1, 0}, {1, 1, 1}, {1, 4, 0.25f}, {6, 4, 1}, {-2, 4, 0}, {0, 0, 1}, {0, -1, 1},
    };
    for (const auto& [held, needed, share] : cases) {
        EXPECT_EQ(ShareReached(held, needed), share) << held << " of " << needed;
    }
}

}  // namespace
}  // namespace thicket
