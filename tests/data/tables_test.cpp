// How rows become records, and what a broken table does to the start.
#include <set>
#include <sstream>

#include "core/streams/csv_stream.h"
#include "platform/storage/assets.h"
#include "platform/storage/files.h"
#include "support/data_test.h"

namespace thicket {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;

// Each test alters the stored tables and then calls StartServices, which reads them anew. An
// alteration has no effect until then and stays for later starts, so tests that try several broken
// tables put the sound one back in between.
class Tables : public DataTest {
protected:
    // From the next start on, the table holds only the rows whose cell in the column is one of these.
    void KeepRows(std::string_view table, std::string_view column, const std::set<std::string>& cells) {
        const std::string asset = Format("Datas/{}.csv", table);
        const std::string text = Files::Read(setup.assetsFolder / asset, 1 << 20).value();
        std::string kept = text.substr(0, text.find('\n'));
        // Parsing serves to judge the cells, while the rows are copied from the raw text, so
        // nothing that the parser does to a cell reaches the new table.
        for (const auto& [key, row] : CSVStream::Parse(table, text, true)) {
            if (!cells.contains(row.Text(column))) continue;
            // The newline before and the comma after tie the match to a whole key at the start of
            // a line: "210" does not find the row 2101, nor does a 2101 in another column.
            const std::size_t start = text.find("\n" + key + ",");
            // Each piece brings its own leading newline, which is why the header was cut before
            // one. On the last line find returns npos, and substr clamps the huge count to the end
            // of the text.
            kept += text.substr(start, text.find('\n', start + 1) - start);
        }
        ReplaceAsset(asset, kept);
    }
};

TEST_F(Tables, WeaponPatternPicksTheColumnOfItsShotCount) {
    const std::tuple<const char*, ShootType, int> cases[] = {
        {"SG", ShootType::RADIAL, 5}, {"MT", ShootType::MULTY, 5},  {"RF", ShootType::RAPIDFIRE, 3},
        {"DG", ShootType::DOUBLE, 3}, {"NM", ShootType::NORMAL, 1}, {"WF", ShootType::WIFI, 1},
        {"RD", ShootType::ROUND, 1},  {"LZ", ShootType::LASER, 1},  {"??", ShootType::RADIAL, 5},
    };
    for (const auto& [code, type, count] : cases) {
        // The two count columns differ, so the result shows which one was read: 5 from
        // WP1Multishot, 3 from WP1ContinueShot, 1 when neither applies.
        SetCells("CharacterDatas", "1001",
                 {{"WP1Type1", code}, {"WP1Multishot", "5"}, {"WP1ContinueShot", "3"}});
        StartServices();
        const CharacterData& fighter = Data().GetCharacterForId("1001");
        EXPECT_EQ(std::tie(fighter.wp1Type, fighter.wp1ShotCount), std::tie(type, count)) << code;
    }
    EXPECT_EQ(CountLogged("INVALID 1TYPE VALUE : ??"), 1);
    // An unknown fighter throws, unlike an unknown item, which comes back empty.
    EXPECT_THROW(Data().GetCharacterForId("9999"), std::out_of_range);
}

// Only a piercing shot goes on through the fighters it hits.
TEST_F(Tables, ShotHitTypeReadsItsCodeAndAnUnknownOneSplashes) {
    const std::pair<const char*, HitType> cases[] = {
        {"SP", HitType::SPLASH},
        {"PN", HitType::PENETRATE},
        {"NM", HitType::NORMAL},
        {"??", HitType::SPLASH},
    };
    for (const auto& [code, type] : cases) {
        SetCells("CharacterDatas", "1003", {{"WP1AttackObject", code}});
        StartServices();
        EXPECT_EQ(Data().GetCharacterForId("1003").wp1HitType, type) << code;
    }
}

// A quest counts on its target's record, and a milestone grants by its reward's type.
TEST_F(Tables, QuestTargetsAndRewardTypesReadTheirCodes) {
    using enum DailyRecordType;
    const std::pair<const char*, DailyRecordType> targets[] = {
        {"Quest", ClearQuest}, {"Kill", Kill},  {"Play", Play}, {"Damage", Damage},
        {"Live", LiveTime},    {"Money", Gold}, {"Win", Win},   {"Point", Point},
    };
    // The codes are read at the start, so each case needs a start of its own. Some words differ
    // from the names they lead to, as "Money" does from Gold.
    for (const auto& [code, target] : targets) {
        SetCells("QuestDatas", "5101", {{"Target", code}});
        StartServices();
        EXPECT_EQ(Quests().GetQuestDataForKey("5101")->target, target) << code;
    }
    // Any other code, such as the Point of the quests themselves, reads as cards.
    const std::pair<const char*, ItemType> rewards[] = {{"Coin", ItemType::Coin},
                                                        {"CharCard", ItemType::CharCard},
                                                        {"Key1", ItemType::Key1},
                                                        {"Point", ItemType::CharCard}};
    for (const auto& [code, reward] : rewards) {
        SetCells("QuestDatas", "5001", {{"Rewardtype", code}});
        StartServices();
        EXPECT_EQ(Quests().GetQuestDataForKey("5001")->rewardType, reward) << code;
    }
}

TEST_F(Tables, UnknownGearCodesFallBackToTheirDefaultsAndSaySo) {
    SetCells("ItemDatas", "2101", {{"Class", "Legend"}, {"Type", "HAT"}});
    SetCells("ItemOptionDatas", "3001", {{"Target", "Me"}});
    SetCells("ItemOptionDatas", "3002", {{"Status", "Luck"}});
    StartServices();

    const EquipData helmet = Data().GetEquipData("2101").value();
    EXPECT_EQ(std::tie(helmet.itemClass, helmet.type), std::tuple(ItemClass::None, EquipType::WEAPON1));
    const EquipOptionData* range = Data().GetEquipOptionData("3001");
    // One cell of each option row is wrong. 3001 loses its target to W1 and keeps its own RANGE;
    // 3002 keeps its W2 and gets RANGE as the default.
    EXPECT_EQ(std::tie(range->target, range->option), std::tuple(OptionTarget::W1, OptionName::RANGE));
    const EquipOptionData* luck = Data().GetEquipOptionData("3002");
    EXPECT_EQ(std::tie(luck->target, luck->option), std::tuple(OptionTarget::W2, OptionName::RANGE));

    // Shoes run from 1 to 10. This lookup writes the last two lines counted below, so it must come
    // before the count.
    EXPECT_FALSE(Data().GetEquipData(EquipType::SHOES, 11));
    const std::pair<const char*, LogLevel> lines[] = {
        {"TypeMiss ERROR : Legend", LogLevel::Error},
        {"Invalid Type : HAT", LogLevel::Info},
        {"Invalid Value : Me", LogLevel::Error},
        {"Invalid Value : Luck", LogLevel::Info},
        {"shoes11", LogLevel::Info},
        {"Invalid Data -> Type : SHOES, Grade : 11", LogLevel::Error},
    };
    for (const auto& [line, level] : lines) EXPECT_EQ(CountLogged(line, level), 1) << line;
    EXPECT_FALSE(Data().GetEquipData("9999"));
    EXPECT_EQ(Data().GetEquipOptionData("-1"), nullptr);
}

TEST_F(Tables, LevelCostsRunFromOneToThirty) {
    // Step n is the price of going from level n to n + 1, so thirty levels have steps 1 to 29. The
    // numbers all differ, so that a value taken from the wrong table or column shows.
    SetCells("CharcoinDatas", "Fighter", {{"1", "11"}, {"29", "12"}});
    SetCells("CharcoinDatas", "Weapon", {{"29", "13"}});
    SetCells("CharexpData", "Cards", {{"1", "14"}, {"29", "15"}});
    SetCells("ItemcoinDatas", "Rare", {{"29", "16"}});
    SetCells("ItemexpDatas", "Rare", {{"29", "17"}});
    SetCells("ItemexprewardDatas", "Rare", {{"29", "18"}, {"30", "19"}});
    StartServices();

    EXPECT_THAT(Data().GetCharLevelupRequire(1).value(), FieldsAre(14, 11));
    EXPECT_THAT(Data().GetCharLevelupRequire(29).value(), FieldsAre(15, 12));
    EXPECT_FALSE(Data().GetCharLevelupRequire(30));
    EXPECT_THROW(Data().GetCharLevelupRequire(0), std::out_of_range);
    EXPECT_EQ(Data().GetWeaponLevelupRequire(29), 13);
    // At the top the weapon gives -1 where the fighter gives an empty result, so a caller must
    // test for each in its own way.
    EXPECT_EQ(Data().GetWeaponLevelupRequire(30), -1);
    EXPECT_THAT(Data().GetItemLevelupArgs(ItemClass::Rare, 0), FieldsAre(0, 0, 0));
    EXPECT_THAT(Data().GetItemLevelupArgs(ItemClass::Rare, 29), FieldsAre(16, 17, 18));
    // At level 30 there is no price left, but there is still a returned experience, which is why
    // that table has a column 30.
    EXPECT_THAT(Data().GetItemLevelupArgs(ItemClass::Rare, 30), FieldsAre(-1, -1, 19));
}

// The first item is drawn from all gear, where the common helmet weighs three times the epic one; the next
// two from the rare and epic gear.
TEST_F(Tables, ChestRollsWithinItsRangesFromTheAvailableRewardsByTheirWeights) {
    // The unavailable rows weigh 99, so drawing from them would show almost at once. The code
    // "retired" names no item and is let through because its row is unavailable, and "yes" counts
    // as available just as 1 does.
    ReplaceAsset("Datas/BoxrewardDatas.csv",
                 "Number,Class,Type,Appearance,Reward,Available\n"
                 "1,None,Charcard,2,1002,yes\n2,None,Charcard,99,1003,0\n"
                 "3,Normal,Item,3,2101,1\n4,Epic,Item,1,2109,1\n5,Rare,Item,99,retired,0");
    // Two card counts, two coin counts and two possible first items make the eight outcomes below.
    // ItemCount1 is 1 and ItemCount2 is 2, which gives three items a chest.
    ReplaceAsset("Datas/BoxDatas.csv",
                 "Number,Class,KeyCount,GemCount,Cardmin,Cardmax,ItemCount1,ItemCount2,Coinmin,Coinmax\n"
                 "1,Rare,3,30,4,5,1,2,100,101");
    StartServices();

    std::set<std::string> rolls;
    int commonFirst = 0;
    // With even ranges the rarest outcomes have a chance of 1/4 x 1/2 x 1/2 = 1/16, so 400 rolls
    // are very unlikely to miss one.
    for (int roll = 0; roll < 400; ++roll) {
        const ChestPopupRewardArgs rewards = Data().OpenChest(ChestType::Rare);
        rolls.insert(rewards.ToString());
        commonFirst += rewards.equipList.at(0) == "2101";
    }
    EXPECT_THAT(rolls, ElementsAre("Char Code : 1002, Count : 4, equips : 2101 2109 2109 , coin : 100",
                                   "Char Code : 1002, Count : 4, equips : 2101 2109 2109 , coin : 101",
                                   "Char Code : 1002, Count : 4, equips : 2109 2109 2109 , coin : 100",
                                   "Char Code : 1002, Count : 4, equips : 2109 2109 2109 , coin : 101",
                                   "Char Code : 1002, Count : 5, equips : 2101 2109 2109 , coin : 100",
                                   "Char Code : 1002, Count : 5, equips : 2101 2109 2109 , coin : 101",
                                   "Char Code : 1002, Count : 5, equips : 2109 2109 2109 , coin : 100",
                                   "Char Code : 1002, Count : 5, equips : 2109 2109 2109 , coin : 101"));
    // Weights 3 and 1 give 400 x 3/4 = 300. The standard deviation is about 8.7, so a margin of 40
    // hardly ever fails by chance.
    EXPECT_NEAR(commonFirst, 300, 40);
    EXPECT_EQ(Data().GetChestRequireKey(ChestType::Rare), 3);
    EXPECT_EQ(Data().GetChestRequireGem(ChestType::Rare), 30);
    EXPECT_THROW(Data().OpenChest(ChestType::Epic), std::out_of_range);
}

// A legend reward is drawn only from all gear, never from the rare and epic, and a row of a kind of chest
// that no code names is no chest's row: here the character chest's own row stands beside it.
TEST_F(Tables, ChestDrawsAndChestRowsGoByTheirCodes) {
    ReplaceAsset("Datas/BoxrewardDatas.csv",
                 "Number,Class,Type,Appearance,Reward,Available\n"
                 "1,None,Charcard,1,1002,1\n2,Legend,Item,99,2101,1\n3,Epic,Item,1,2109,1");
    // The character chest draws nothing from all gear and three from the rare and epic, so its
    // list must hold 2109 three times. Golden's 30 gems differ from its 40, which shows whose row
    // was taken.
    ReplaceAsset("Datas/BoxDatas.csv",
                 "Number,Class,KeyCount,GemCount,Cardmin,Cardmax,ItemCount1,ItemCount2,Coinmin,Coinmax\n"
                 "1,Golden,3,30,4,5,1,0,100,101\n2,Char,-1,40,15,25,0,3,0,0");
    StartServices();

    EXPECT_EQ(Data().GetChestRequireGem(ChestType::Char), 40);
    std::set<std::vector<std::string>> draws;
    for (int roll = 0; roll < 20; ++roll) draws.insert(Data().OpenChest(ChestType::Char).equipList);
    EXPECT_THAT(draws, ElementsAre(ElementsAre("2109", "2109", "2109")));
}

TEST_F(Tables, BrokenCellStopsTheStartNamingItsPlaceAndLosesNoProgress) {
    StartServices();
    // These leave something in the saves that a failed start could lose.
    Player().SetNickName("Fox");
    Player().GetGold(500);
    const auto saves = [this] {
        return ReadSave("playerInfo.dat") + ReadSave("DailyData") + ReadSave("DailyShopData");
    };
    const std::string before = saves();

    const std::array<std::string, 6> cases[] = {
        // Table, row, column, its new cell, the key that the message names, and what it says is wrong.
        {"CharacterDatas", "1001", "HP", "many", "1001", "\"many\" is not a whole number"},
        {"CharacterDatas", "1003", "Number", "1002", "1002", "two rows have this key"},
        {"ItemDatas", "2101", "OpNum03", "", "2101", "\"\" is not a whole number"},
        {"ItemOptionDatas", "3001", "Power", "4%", "3001", "\"4%\" is not a number"},
        {"CharcoinDatas", "Weapon", "7", "1.5", "Weapon", "\"1.5\" is not a whole number"},
        {"ItemexpDatas", "Epic", "7", "-1", "Epic", "a level cannot need less than no experience"},
        {"BoxDatas", "7002", "Class", "Normal", "7002", "two rows are for this kind of chest"},
        {"BoxrewardDatas", "6002", "Reward", "9999", "6002", "CharacterDatas has no such fighter"},
        {"BoxrewardDatas", "6102", "Reward", "9999", "6102", "ItemDatas has no such item"},
        {"QuestDatas", "5101", "Count", "x", "5101", "\"x\" is not a whole number"},
        {"QuestDatas", "5102", "Number", "5101 ", "5101 ", "two rows have this number"},
    };
    // The message names the key as it reads after the change, so it differs from the altered row's
    // old key when the Number itself is changed. "5101 " with its space counts as the number 5101
    // but is quoted as written.
    for (const auto& [table, key, column, cell, namedKey, problem] : cases) {
        const std::string asset = Format("Datas/{}.csv", table);
        const std::string sound = Assets::Read(asset);
        SetCells(table, key, {{column, cell}});
        StartServices();
        EXPECT_EQ(TakeFatalMessage(),
                  Format("table {}, row \"{}\", column \"{}\": {}", table, namedKey, column, problem));
        EXPECT_EQ(saves(), before) << table;
        // Put back so that the next case has one broken table alone.
        ReplaceAsset(asset, sound);
    }
}

// An empty line is a row of the game's tables as any other, so a table that holds one is broken.
TEST_F(Tables, EmptyLineInATableStopsTheStart) {
    const std::string asset = "Datas/QuestDatas.csv";
    const std::string text = Assets::Read(asset);
    // The first newline ends the header, so this one ends the first data row. One more newline
    // there makes the third line of the table an empty one.
    const std::size_t second = text.find('\n', text.find('\n') + 1);
    ReplaceAsset(asset, text.substr(0, second) + "\n" + text.substr(second));
    StartServices();
    EXPECT_EQ(TakeFatalMessage(), "table QuestDatas, row \"\", column \"Target\": the cell is missing");
}

TEST_F(Tables, RewardsWithoutACardStopTheStartBeforeAChestCanSpoilTheProfile) {
    // The two rows are ruled out for different reasons: one is available but weighs 0, the other
    // weighs 5 but is unavailable.
    ReplaceAsset("Datas/BoxrewardDatas.csv",
                 "Number,Class,Type,Appearance,Reward,Available\n"
                 "1,None,Charcard,0,1002,1\n2,None,Charcard,5,1003,0");
    StartServices();
    EXPECT_THAT(TakeFatalMessage(), HasSubstr("BoxrewardDatas: no card can be drawn"));
}

TEST_F(Tables, ALevelMayNeedNoExperience) {
    SetCells("ItemexpDatas", "Magic", {{"1", "0"}, {"29", "0"}});
    StartServices();
    EXPECT_EQ(Data().GetItemLevelupArgs(ItemClass::Magic, 1).needExp, 0);
    EXPECT_EQ(Data().GetItemLevelupArgs(ItemClass::Magic, 29).needExp, 0);
}

// The coin table says which grades have levels; the experience tables may run on past its last grade.
TEST_F(Tables, ItemLevelTablesMayStopBeforeTheGradesThatTheCatalogueLacks) {
    // The reward table keeps Rare, one grade past the coin table, and ItemexpDatas is left whole;
    // neither may stop the start.
    KeepRows("ItemcoinDatas", "Lv", {"Normal", "Magic"});
    KeepRows("ItemexprewardDatas", "Lv", {"Normal", "Magic", "Rare"});
    SetCells("ItemexprewardDatas", "Magic", {{"29", "71"}, {"30", "72"}});
    StartServices();
    // The catalogue still holds a rare item, whose grade now has no levels.
    EXPECT_THAT(TakeFatalMessage(), HasSubstr("ItemDatas, row \"2107\", column \"Class\""));

    KeepRows("ItemDatas", "Class", {"Normal", "Magic"});
    // Rewards for the removed items must go too, or their codes would name no item. "None" is the
    // class of the card rows, and without a card to draw the start stops.
    KeepRows("BoxrewardDatas", "Class", {"None", "Normal", "Magic"});
    StartServices();
    EXPECT_TRUE(Data().AreTablesLoaded());
    EXPECT_EQ(Data().GetItemLevelupArgs(ItemClass::Magic, 29).returnExp, 71);
    EXPECT_THAT(Data().GetItemLevelupArgs(ItemClass::Magic, 30), FieldsAre(-1, -1, 72));
    // ItemexpDatas still has a row for Epic, but without one in the coin table the grade has no
    // levels.
    EXPECT_THROW(Data().GetItemLevelupArgs(ItemClass::Epic, 1), std::out_of_range);
}

// Only the coin table's header says how many steps the item tables hold, so a step too many is refused there.
TEST_F(Tables, LevelStepMissingOrTooManyStopsTheStart) {
    std::istringstream coins(Assets::Read("Datas/ItemcoinDatas.csv"));
    std::string coinsWithAStepTooMany;
    for (std::string line; std::getline(coins, line);) {
        // The result is empty just for the header, which gets the column name 30; the rows after
        // it get a price. Thirty levels have 29 steps, so this is one too many.
        coinsWithAStepTooMany += coinsWithAStepTooMany.empty() ? line + ",30" : "\n" + line + ",340";
    }
    const std::array<std::string, 5> cases[] = {
        // The table, its content, and the row, column and problem that the message names.
        {"CharexpData", "Lv,1,2,4\nCards,2,3,5", "Cards", "3", "a level step is missing"},
        {"CharexpData", "Lv,2,3\nCards,3,5", "Cards", "1", "a level step is missing"},
        {"ItemcoinDatas", coinsWithAStepTooMany, "Normal", "30", "there are more steps than levels"},
    };
    // With columns 1, 2 and 4 the message names 3, the first gap; with 2 and 3 it names 1.
    for (const auto& [table, content, row, column, problem] : cases) {
        const std::string asset = Format("Datas/{}.csv", table);
        const std::string sound = Assets::Read(asset);
        ReplaceAsset(asset, content);
        StartServices();
        EXPECT_EQ(TakeFatalMessage(),
                  Format("table {}, row \"{}\", column \"{}\": {}", table, row, column, problem));
        ReplaceAsset(asset, sound);
    }
}

TEST_F(Tables, LevelTablesStopTheStartWithARowTooFewOrAGradeTooMany) {
    const std::string coins = Assets::Read("Datas/CharcoinDatas.csv");
    // The table needs two rows, one for the fighter and one for the weapon, and the message names
    // the absent one by its position.
    KeepRows("CharcoinDatas", "Lv", {"Fighter"});
    StartServices();
    EXPECT_THAT(TakeFatalMessage(), HasSubstr("table CharcoinDatas: data row 2 is missing"));
    ReplaceAsset("Datas/CharcoinDatas.csv", coins);

    for (const char* table : {"ItemcoinDatas", "ItemexprewardDatas"}) {
        const std::string asset = Format("Datas/{}.csv", table);
        const std::string sound = Assets::Read(asset);
        // Copies the Epic row under a new name: the 5 skips the newline and "Epic", and the copy
        // runs from the comma to the end of the text, so Epic has to be the last row.
        ReplaceAsset(asset, sound + "\nLegend" + sound.substr(sound.rfind("\nEpic,") + 5));
        StartServices();
        EXPECT_THAT(TakeFatalMessage(), HasSubstr(Format("{}, row \"Legend\", column \"Lv\"", table)));
        ReplaceAsset(asset, sound);
    }
}

TEST_F(Tables, TableWithoutTheStartingFighterStopsTheStart) {
    // The row stays under another number, so the table has as many fighters as before and just
    // lacks the id 1001.
    SetCells("CharacterDatas", "1001", {{"Number", "1021"}});
    StartServices();
    EXPECT_THAT(TakeFatalMessage(), HasSubstr("table CharacterDatas: row \"1001\" is missing"));
}

TEST_F(Tables, TraceLinesCarryTheTwelveHourTime) {
    // A tick is 100 nanoseconds, so 1,234,000 of them are 0.1234 seconds, the four digits after
    // the point.
    now.ticks += 1'234'000;
    DataController::Log("x");
    EXPECT_EQ(CountLogged("[02:05:09.1234]x"), 1);
}

}  // namespace
}  // namespace thicket
