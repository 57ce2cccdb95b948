// The four save files byte by byte, and what becomes of damaged ones.
#include "core/streams/binary_stream.h"
#include "data/ingame_character_data.h"
#include "platform/services/random.h"
#include "support/data_test.h"
#include "support/nrbf_bytes.h"

namespace thicket {
namespace {

using namespace NrbfBytes;

// 2026-03-03 14:05:09 as a local time.
const std::string kDate = Bytes({0x80, 0x18, 0x16, 0xe1, 0x2d, 0x79, 0xde, 0x88});

// Compares bytes in both directions. The first check pins what is written; the second reads the
// expected bytes and writes them again, so a member lost in reading shows up without the records
// needing a comparison of their own.
template <class Record>
void ExpectStream(const Record& record, const std::string& records) {
    EXPECT_EQ(BinaryStream::Serialize(record), Stream(records));
    EXPECT_EQ(BinaryStream::Serialize(BinaryStream::Deserialize<Record>(Stream(records)).value()),
              Stream(records));
}

// What follows the type list for a member that is itself a class: its name and the number of the
// library it belongs to.
std::string ClassExtra(const std::string& name) {
    return Texts({name}) + Int(1);
}

// The byte list holds one kind for each member, then the primitive type of those that need one: 0
// three times for primitives, then 1, 1 and 8 for two booleans and a 32-bit integer. Primitive
// values follow directly, without references.
std::string OptionRecord(bool isBgmMute, bool isSfxMute, int language) {
    return Class(2, "OptionData", {"BGMMute", "SFXMute", "Language"}, Bytes({0, 0, 0, 1, 1, 8})) +
           Bytes({isBgmMute, isSfxMute}) + Int(language);
}

TEST(SaveFormat, Options) {
    OptionData options;
    options.BGMMute = true;
    options.Language = SystemLanguage::Korean;
    ExpectStream(options, OptionRecord(true, false, 23));
}

// A language is kept by its number, so a file written by one version reads the same in the next.
TEST(SaveFormat, EachLanguageByItsNumber) {
    // The numbers have gaps, so they belong to the enum's values and not to their position in this
    // list.
    const std::pair<SystemLanguage, int> cases[] = {
        {SystemLanguage::Other, 0},
        {SystemLanguage::Chinese, 6},
        {SystemLanguage::English, 10},
        {SystemLanguage::Japanese, 22},
        {SystemLanguage::Korean, 23},
        {SystemLanguage::Russian, 30},
        {SystemLanguage::ChineseSimplified, 40},
        {SystemLanguage::ChineseTraditional, 41},
    };
    for (const auto& [language, number] : cases) {
        SCOPED_TRACE(number);
        OptionData options;
        options.Language = language;
        ExpectStream(options, OptionRecord(false, false, number));
    }
}

TEST(SaveFormat, DailyShop) {
    DailyShopData shop;
    shop.lastRecordTime = DateTime::Of(2026, 3, 3, 14, 5, 9);
    shop.todayBuys[1] = true;
    // Deliberately unsorted, to show that the cards are kept in the order given.
    shop.SetDailyCharacterCards({"c", "a", "b"});

    // Five bytes for three members: the kinds 0, 7 and 6, then 13 for the date and 1 for the
    // boolean array. An array of texts needs no further type.
    std::string bytes =
        Class(2, "DailyShopData", {"lastRecordTime", "todayBuys", "todayCharCards"}, Bytes({0, 7, 6, 13, 1}));
    // The date stands in place, while the arrays are only referred to by number and follow after
    // the record in the order of these references.
    bytes += kDate + Reference(3) + Reference(4);
    // The leading 1 is the element type boolean; the four flags come after it, with index 1 set.
    bytes += Array(15, 3, 4) + Bytes({1, 0, 1, 0, 0});
    bytes += Array(17, 4, 3) + TextRecord(5, "c") + TextRecord(6, "a") + TextRecord(7, "b");
    ExpectStream(shop, bytes);
}

// The quests are added as z, then a, so sorting them on the way to the file would change the
// bytes.
TEST(SaveFormat, DailyQuestsInTheOrderDrawn) {
    DailyQuestData day;
    // Each counter gets a value of its own, so two members swapped in the layout cannot go
    // unnoticed.
    day.lastRecordTime = DateTime::Of(2026, 3, 3, 14, 5, 9);
    std::tie(day.clearQuest, day.kill, day.play, day.damage, day.liveTime, day.gold, day.win) =
        std::tuple(1, 2, 3, 4, 5, 6, 7);
    day.todaysQuestDictionary.Add("z", true);
    day.todaysQuestDictionary.Add("a", false);
    day.receiveQuestRewardList = {2};

    std::vector<std::string> members{"lastRecordTime",
                                     "clearQuest",
                                     "kill",
                                     "play",
                                     "damage",
                                     "liveTime",
                                     "gold",
                                     "win",
                                     "todaysQuestDictionary",
                                     "receiveQuestRewardList"};
    // Ten unused integers end the record. They are part of the layout and are written as 40 zero
    // bytes, ten times four.
    for (int spare = 1; spare <= 10; ++spare) members.push_back(Format("preIntValue{:02}", spare));
    // The kinds cover all twenty members: the date and seven counters, the map as a class, the
    // reward list as an array, and ten spares. The eleven 8s closing the extras are the element
    // type of the reward list and the type of each spare.
    const std::string types = std::string(8, 0) + Bytes({4, 7}) + std::string(10, 0);
    const std::string extras =
        Bytes({13}) + std::string(7, 8) + ClassExtra("MapOfBoolean") + std::string(11, 8);

    std::string bytes = Class(2, "DailyQuestData", members, types + extras) + kDate;
    for (int counter = 1; counter <= 7; ++counter) bytes += Int(counter);
    bytes += Reference(3) + Reference(4) + std::string(40, 0);
    // A map is written as a class with two parallel arrays. Its arrays get 5 and 6 because 4
    // already went to the reward list, and they are written after that list.
    bytes += Class(3, "MapOfBoolean", {"keys", "values"}, Bytes({6, 7, 1})) + Reference(5) + Reference(6);
    bytes += Array(15, 4, 1) + Bytes({8}) + Int(2);
    bytes += Array(17, 5, 2) + TextRecord(7, "z") + TextRecord(8, "a");
    bytes += Array(15, 6, 2) + Bytes({1, 1, 0});
    ExpectStream(day, bytes);
}

// Numbers are handed out as the writer meets things: texts are written where they occur, while
// objects and arrays get a reference first and their record later. The equal text 1001 is written
// three times, as 5, 17 and 19.
TEST(SaveFormat, Profile) {
    PlayerData profile;
    profile.nickname = "여우";
    profile.ID = "fox-7";
    std::tie(profile.level, profile.rank) = std::tuple(8, 6);
    profile.selectCharacterID = "1001";
    profile.ownCharacterDictionary.Add(
        "1001", {.level = 5, .wp1Level = 4, .wp2Level = 3, .wp1Exp = 11, .wp2Exp = 12});
    profile.characterCardDictionary.Add("1001", 9);
    std::tie(profile.gold, profile.gem, profile.normalKey, profile.rareKey) = std::tuple(300, 20, 5, 1);
    EquipSaveData cap;
    std::tie(cap.number, cap.instanceCode, cap.level, cap.exp) = std::tuple("2101", "cap", 2, 40);
    EquipSaveData boot;
    std::tie(boot.number, boot.instanceCode, boot.level, boot.exp) = std::tuple("2301", "boot", 7, 90);
    // The same item stands in both lists but is written as two records, 14 and 15, with its texts
    // repeated, so the file does not link the worn item to the owned one.
    profile.equippedList = {cap};
    profile.ownEquipList = {cap, boot};

    std::string bytes = Class(
        2, "PlayerData",
        {"nickname", "ID", "level", "rank", "selectCharacterID", "ownCharacterDictionary",
         "characterCardDictionary", "gold", "gem", "normalKey", "rareKey", "equippedList", "ownEquipList"},
        Bytes({1, 1, 0, 0, 1, 4, 4, 0, 0, 0, 0, 5, 5}) + Bytes({8, 8}) +
            ClassExtra("MapOfCharacterLevelArgs") + ClassExtra("MapOfInt32") + Bytes({8, 8, 8, 8}));
    bytes += TextRecord(3, "여우") + TextRecord(4, "fox-7") + Int(8) + Int(6) + TextRecord(5, "1001");
    bytes += Reference(6) + Reference(7) + Int(300) + Int(20) + Int(5) + Int(1) + Reference(8) + Reference(9);
    // The values here are objects, so the array holds a reference to each, and the record for
    // number 18 comes at the very end.
    bytes += Class(6, "MapOfCharacterLevelArgs", {"keys", "values"}, Bytes({6, 5})) + Reference(10) +
             Reference(11);
    bytes += Class(7, "MapOfInt32", {"keys", "values"}, Bytes({6, 7, 8})) + Reference(12) + Reference(13);
    bytes += Array(16, 8, 1) + Reference(14) + Array(16, 9, 2) + Reference(15) + Reference(16);
    bytes += Array(17, 10, 1) + TextRecord(17, "1001") + Array(16, 11, 1) + Reference(18);
    bytes += Array(17, 12, 1) + TextRecord(19, "1001") + Array(15, 13, 1) + Bytes({8}) + Int(9);
    bytes +=
        Class(14, "EquipSaveData", {"number", "instanceCode", "level", "exp"}, Bytes({1, 1, 0, 0, 8, 8}));
    bytes += TextRecord(20, "2101") + TextRecord(21, "cap") + Int(2) + Int(40);
    // The short form for a class that has been described already: the new record's number is 15,
    // and 14 names the record whose member list it shares.
    bytes +=
        Bytes({1}) + Int(15) + Int(14) + TextRecord(22, "2101") + TextRecord(23, "cap") + Int(2) + Int(40);
    bytes +=
        Bytes({1}) + Int(16) + Int(14) + TextRecord(24, "2301") + TextRecord(25, "boot") + Int(7) + Int(90);
    bytes += Class(18, "CharacterLevelArgs", {"level", "wp1Level", "wp2Level", "wp1Exp", "wp2Exp"},
                   std::string(5, 0) + std::string(5, 8));
    bytes += Int(5) + Int(4) + Int(3) + Int(11) + Int(12);
    ExpectStream(profile, bytes);
}

// Fills the saves with fighters, cards, worn and owned items and a received reward, so that damage
// can hit entries of lists and maps and not just single values.
class DamagedSaves : public DataTest {
protected:
    DamagedSaves() {
        StartServices();
        Player().SetNickName("Fox");
        Player().AddCharacterCard("1005", 4, true);
        Player().AddNewEquipData(EquipType::HELMET, 9, true);
        Player().AddNewEquipData(EquipType::SHOES, 1, true);
        Player().EquippingEquipItem(Player().CopiedOwnEquipDataList().front());
        Quests().ReceiveQuestReward(1);
    }

    // Makes one to three random changes on its own copy of the bytes. The upper end of Range is
    // excluded, which the indexing relies on.
    std::string Corrupted(std::string bytes) {
        for (int left = _random.Range(1, 4); left > 0; --left) {
            const int at = _random.Range(0, static_cast<int>(bytes.size()));
            const auto byte = static_cast<char>(_random.Range(0, 256));
            // Three of the six outcomes reach the default, so about half of the changes flip a
            // single bit. The shift binds tighter than the xor.
            switch (_random.Range(0, 6)) {
                case 0: bytes.erase(at, 1); break;
                case 1: bytes.insert(at, 1, byte); break;
                case 2: bytes[at] = byte; break;
                default: bytes[at] = static_cast<char>(bytes[at] ^ 1 << _random.Range(0, 8));
            }
        }
        return bytes;
    }

    // A failed ASSERT here leaves only this call, so the remaining files are still tried.
    template <class Record>
    void Damage(std::string_view file) {
        SCOPED_TRACE(file);
        // Read once before any damage is written, so each round starts from the good file and
        // damage does not add up.
        const std::string whole = ReadSave(file);
        ASSERT_TRUE(BinaryStream::Deserialize<Record>(whole));
        // A file cut short at any point, even by its last byte, must be refused.
        for (std::size_t length = 0; length < whole.size(); ++length) {
            ASSERT_FALSE(BinaryStream::Deserialize<Record>(whole.substr(0, length))) << length;
        }

        // Starting the game is slow, so it is tried on only so many of those that are still well-formed.
        int startsLeft = 40;
        for (int round = 0; round < 3000; ++round) {
            const std::string bytes = Corrupted(whole);
            // The file is read first on purpose: once the 40 starts are used up, the remaining
            // rounds still test the reader. With the operands swapped they would test nothing.
            if (!BinaryStream::Deserialize<Record>(bytes) || startsLeft == 0) continue;
            --startsLeft;
            WriteSave(file, bytes);
            StartServices();
            UseEverythingSaved();
        }
        // Fails if too few damaged files were still readable, since the test would then have tried
        // hardly any starts.
        EXPECT_EQ(startsLeft, 0);
    }

private:
    // Takes the ids, levels and numbers that got through loading and looks each one up where the
    // game would. Some results are dropped, because it is the lookup itself that has to come
    // through.
    static void UseEverythingSaved() {
        EXPECT_GT(IngameCharacterData(Player().CurrentCharacterData(), Player().CurrentEquippedList()).hp, 0);
        for (const auto& [id, levels] : Player().OwnCharacterDictionary()) {
            Data().GetCharacterForId(id);
            Data().GetCharLevelupRequire(levels.level);
            EXPECT_GE(Player().GetCharacterCardCount(id), 0);
        }
        for (const EquipData& item : Player().CopiedOwnEquipDataList()) {
            Data().GetItemLevelupArgs(item.itemClass, item.level);
        }
        for (const std::string& id : Data().DailyShopData().todayCharCards) Data().GetCharacterForId(id);
        for (const auto& [number, isCleared] : Quests().GetDailyQuests()) {
            EXPECT_TRUE(Quests().GetQuestDataForKey(number));
        }
        // Also holds for an empty list, which is what remains when damage cost the day's record.
        EXPECT_THAT(Quests().GetReceivedQuestReward(), testing::Each(testing::AnyOf(0, 1, 2)));
    }

    // The fixed seed gives the same damage on each run, so a failure can be repeated.
    RandomGenerator _random{7};
};

// The generator runs on from one file to the next, so changing the order of these calls changes
// the damage each file gets.
TEST_F(DamagedSaves, LoadAsNoneOrAsUsableRecords) {
    Damage<OptionData>("Option.sv");
    Damage<DailyShopData>("DailyShopData");
    Damage<DailyQuestData>("DailyData");
    Damage<PlayerData>("playerInfo.dat");
}

}  // namespace
}  // namespace thicket
