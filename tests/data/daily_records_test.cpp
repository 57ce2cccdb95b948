// The options, the daily shop and the daily quests across runs and days.
#include <filesystem>
#include <set>

#include "core/streams/binary_stream.h"
#include "support/data_test.h"

namespace thicket {
namespace {

using testing::Each;
using testing::ElementsAre;

// Each test starts one minute before midnight, with services running and a day's play already
// saved. The clock is set before the services start, because they compare the saved date with it.
class Days : public DataTest {
protected:
    Days() {
        now = DateTime::Of(2026, 3, 3, 23, 59);
        StartServices();
        PlayALittle();
    }

    // Leaves a trace in every part that a new day must wipe: a purchase, a cleared quest, a
    // received reward and 70 damage. The shop's data is changed directly and needs its own save;
    // the quest calls are followed by none.
    static void PlayALittle() {
        Data().DailyShopData().todayBuys[2] = true;
        Data().SaveDailyShopData();
        Quests().AddClearQuest(Quests().GetDailyQuests().begin()->first);
        Quests().ReceiveQuestReward(1);
        Quests().RecordDailyQuestData(DailyRecordType::Damage, 70);
    }

    // The opposite of PlayALittle: each trace that it leaves must be gone.
    void ExpectFreshDay() {
        EXPECT_THAT(Data().DailyShopData().todayBuys, Each(false));
        EXPECT_EQ(Quests().GetRecordData(DailyRecordType::Damage), 0);
        EXPECT_THAT(Quests().GetDailyQuests(), Each(testing::Pair(testing::_, false)));
        EXPECT_THAT(Quests().GetReceivedQuestReward(), testing::IsEmpty());
    }

    void ShortenTodayBuys() {
        // The texts of the parsed value point into these bytes, so they are kept in a local until
        // the record is written back.
        const std::string bytes = ReadSave("DailyShopData");
        Nrbf::Value record = Nrbf::Read(bytes);
        // Takes the last purchase flag away, leaving three where the shop has four. The file stays
        // readable and only its content is wrong.
        record.items[1].items.pop_back();
        WriteSave("DailyShopData", Nrbf::Write(record));
    }
};

TEST_F(Days, SameDayGoesOn) {
    const auto cards = Data().DailyShopData().todayCharCards;
    // An earlier hour of the same date: only the date decides, not the time that has passed.
    now = DateTime::Of(2026, 3, 3, 0, 1);
    // With another seed, cards that were drawn again would most likely differ from the saved ones.
    ++setup.seed;
    StartServices();
    EXPECT_EQ(CountLogged("Welcome Back Todays"), 1);
    EXPECT_EQ(Data().DailyShopData().todayCharCards, cards);
    EXPECT_THAT(Data().DailyShopData().todayBuys, ElementsAre(false, false, true, false));
    EXPECT_EQ(Quests().GetRecordData(DailyRecordType::Damage), 70);
    EXPECT_TRUE(Quests().GetDailyQuests().begin()->second);
    EXPECT_THAT(Quests().GetReceivedQuestReward(), ElementsAre(1));
}

TEST_F(Days, AnyOtherDateRenewsBothAtTheStart) {
    // One day later, two days back, and then the same day and month in another year. A comparison
    // by day and month alone would miss the last.
    for (const DateTime date :
         {DateTime::Of(2026, 3, 4, 0, 1), DateTime::Of(2026, 3, 2), DateTime::Of(2027, 3, 2)}) {
        now = date;
        StartServices();
        // The same counts are expected after each start, so they cover that start alone.
        EXPECT_EQ(CountLogged("BRAND NEW DAY"), 2);
        EXPECT_EQ(CountLogged("New Date"), 1);
        ExpectFreshDay();
        // Plays on the new date, so that the next one has something to wipe.
        PlayALittle();
    }
}

TEST_F(Days, MidnightDuringARunRenewsOnlyTheShop) {
    log.clear();
    // Two minutes from 23:59 lead to 00:01 of the next day.
    now = now.PlusSeconds(120);
    // No restart is needed: asking for the shop's data is enough for it to notice the new date.
    EXPECT_THAT(Data().DailyShopData().todayBuys, Each(false));
    EXPECT_EQ(CountLogged("Brand new day"), 1);
    EXPECT_EQ(CountLogged("New Date"), 0);
    Quests().RecordDailyQuestData(DailyRecordType::Damage, 5);
    // The quests keep the day they started with, so 70 + 5 = 75.
    EXPECT_EQ(Quests().GetRecordData(DailyRecordType::Damage), 75);

    StartServices();
    // The shop was already renewed at midnight and is welcomed back, while the quests are renewed
    // only now.
    EXPECT_EQ(CountLogged("Welcome Back Todays"), 1);
    ExpectFreshDay();
}

TEST_F(Days, RecordsThatTheGameCannotRunOnAreRenewed) {
    // No card and no quest has this number, so both records can be read but not used.
    Data().DailyShopData().todayCharCards[1] = "9999";
    Data().SaveDailyShopData();
    Quests().AddClearQuest("9999");
    StartServices();
    EXPECT_EQ(CountLogged("data null"), 2);
    ExpectFreshDay();

    PlayALittle();
    // Comes after the play, because saving the shop again would put the full list back.
    ShortenTodayBuys();
    // Reward 1 was accepted in the tests above; 3 makes the quest record one that is renewed.
    Quests().ReceiveQuestReward(3);
    StartServices();
    EXPECT_EQ(CountLogged("data null"), 2);
    ExpectFreshDay();

    // Spoils one counter at a time, so that each must be checked for itself.
    for (int DailyQuestData::*counter :
         {&DailyQuestData::clearQuest, &DailyQuestData::kill, &DailyQuestData::play, &DailyQuestData::damage,
          &DailyQuestData::liveTime, &DailyQuestData::gold, &DailyQuestData::win}) {
        // The 70 damage shows whether the whole record is renewed and not just the counter that
        // was spoiled.
        Quests().RecordDailyQuestData(DailyRecordType::Damage, 70);
        auto day = BinaryStream::Deserialize<DailyQuestData>(ReadSave("DailyData")).value();
        day.*counter = -1;
        WriteSave("DailyData", BinaryStream::Serialize(day));
        StartServices();
        // Only the quests' record is bad in this loop, so one message is expected instead of two.
        EXPECT_EQ(CountLogged("data null"), 1);
        EXPECT_EQ(Quests().GetRecordData(DailyRecordType::Damage), 0);
        // Reads the file again: the renewed record must be on disk, not just in memory.
        EXPECT_EQ(BinaryStream::Deserialize<DailyQuestData>(ReadSave("DailyData")).value().*counter, 0);
    }
}

TEST_F(Days, EachTypeHasItsOwnCounterButPointHasNone) {
    // Goes past midnight first, so that the counters start at 0 and not with the 70 damage of the
    // fixture.
    now = now.PlusSeconds(120);
    StartServices();
    // Each type gets a number of its own, 10 to 17, so two types that shared a counter or swapped
    // theirs would show. Type 7 is Point, whose 17 must turn up nowhere.
    for (int type = 0; type <= 7; ++type) Quests().RecordDailyQuestData(DailyRecordType(type), 10 + type);
    const auto day = BinaryStream::Deserialize<DailyQuestData>(ReadSave("DailyData")).value();
    // The extra parentheses keep the macro from taking the commas in the braces for its own.
    EXPECT_THAT((std::array{day.clearQuest, day.kill, day.play, day.damage, day.liveTime, day.gold, day.win}),
                ElementsAre(10, 11, 12, 13, 14, 15, 16));
    EXPECT_EQ(Quests().GetRecordData(DailyRecordType::Point), 0);
}

TEST_F(Days, DrawTwoQuestsOfTheFirstGroupAndOneOfEachOther) {
    std::string table = "Number,Target,Count,Reward,Rewardtype,LocalizeCode";
    // The second character of a number names its group, in a number of two characters too.
    for (const char* number : {"5001", "5101", "5102", "52", "5301", "5401", "5402", "5403"}) {
        // The groups by second character are 0, 1, 2, 3 and 4, with one, two, one, one and three
        // quests.
        table += Format("\n{},Kill,1,10,Coin,1", number);
    }
    ReplaceAsset("Datas/QuestDatas.csv", table);

    std::set<std::string> draws;
    for (setup.seed = 1; setup.seed <= 40; ++setup.seed) {
        // A new date makes the start draw again; on the same date the saved quests would go on.
        now.ticks += DateTime::kTicksPerDay;
        StartServices();
        std::string draw;
        for (const auto& [number, isCleared] : Quests().GetDailyQuests()) draw += number + " ";
        draws.insert(draw);
    }
    // Both quests of group 1 come in either order, then one from each of groups 2, 3 and 4. The
    // single quest of group 0 is not drawn.
    EXPECT_THAT(draws, Each(testing::MatchesRegex("(5101 5102|5102 5101) 52 5301 540[123] ")));
    // Two orders times three quests of the last group make six different draws, and forty starts
    // must show them all.
    EXPECT_EQ(draws.size(), 6);
}

using Options = DataTest;

TEST_F(Options, StartInTheDevicesLanguageOrElseEnglishAndThenStay) {
    const std::pair<SystemLanguage, SystemLanguage> starts[] = {
        // The device's language, and the one that the options keep.
        {SystemLanguage::Chinese, SystemLanguage::Chinese},
        {SystemLanguage::English, SystemLanguage::English},
        {SystemLanguage::Japanese, SystemLanguage::Japanese},
        {SystemLanguage::Korean, SystemLanguage::Korean},
        {SystemLanguage::Russian, SystemLanguage::Russian},
        {SystemLanguage::ChineseSimplified, SystemLanguage::ChineseSimplified},
        {SystemLanguage::ChineseTraditional, SystemLanguage::ChineseTraditional},
        {SystemLanguage::Other, SystemLanguage::English},
    };
    for (const auto& [device, kept] : starts) {
        // Without a saved file the next start counts as the first one.
        std::filesystem::remove(setup.dataFolder / "Option.sv");
        setup.language = device;
        StartServices();
        // The second start reports a language that would lead to English, so any other result must
        // come from the saved options.
        setup.language = SystemLanguage::Other;
        StartServices();
        EXPECT_EQ(Data().Option().Language, kept) << static_cast<int>(device);
    }

    // A file that cannot be read is treated like none: the options start in the device's language
    // again.
    WriteSave("Option.sv", "damaged");
    setup.language = SystemLanguage::Korean;
    StartServices();
    Data().Option().SFXMute = true;
    Data().SaveOptionData();

    setup.language = SystemLanguage::English;
    StartServices();
    // Neither the new device language nor the restart changes what was saved, and the switch that
    // was not touched stays off.
    EXPECT_EQ(Data().Option().Language, SystemLanguage::Korean);
    EXPECT_TRUE(Data().Option().SFXMute);
    EXPECT_FALSE(Data().Option().BGMMute);
}

}  // namespace
}  // namespace thicket
