// Everything that the shipped tables refer to exists.
#include <set>

#include "core/localize_controller.h"
#include "core/streams/csv_stream.h"
#include "platform/storage/assets.h"
#include "support/data_test.h"

namespace thicket {
namespace {

using testing::HasSubstr;

class ShippedTables : public DataTest {
protected:
    // The services read the tables as they start, so each test finds them loaded and what was
    // logged while reading already on record.
    ShippedTables() {
        StartServices();
        RunFrames();
    }

    // A code without a text is expected to come back unchanged, so getting the code itself counts
    // as missing. The check does not stop the test, and the text is handed on for further checks.
    static std::string TextOf(const std::string& code) {
        std::string text = LocalizeController::Instance().GetText(code);
        EXPECT_NE(text, code) << "no text has this code";
        return text;
    }

    static void ExpectSprite(const std::string& key) {
        EXPECT_TRUE(Assets::Exists(Format("sprites/{}@1.png", key))) << key;
    }

    // In the order of its description lines.
    static std::array<float, 2> StatsOf(const EquipData& item) {
        const auto hp = static_cast<float>(item.hp);
        switch (item.type) {
            case EquipType::HELMET: return {hp, item.skillReload};
            case EquipType::ARMOR: return {hp, item.hpRegen};
            case EquipType::SHOES: return {hp, item.moveSpeed};
            // Of the four slots tested here this is the accessory, whose two lines are skill
            // reload and main weapon damage, not health.
            default: return {item.skillReload, item.wp1Damage};
        }
    }
};

TEST_F(ShippedTables, HoldNoUnknownCode) {
    // Reading replaces an unknown code with a default and logs it, in some cases below the error
    // level, so the words are counted as well as the errors.
    EXPECT_EQ(CountLogged("", LogLevel::Error) + CountLogged("INVALID") + CountLogged("Invalid"), 0);
}

TEST_F(ShippedTables, TwentyFightersHaveTheirTextsAndAtMostThreeGrowingThrowStats) {
    int id = 1000;
    for (const CharacterData* fighter : Data().CharacterDataList()) {
        SCOPED_TRACE(fighter->name);
        // The id grows before the comparison, so the list must run from 1001 upward in order and
        // without a gap; a list cut short shows in the last check of this test.
        EXPECT_EQ(fighter->number, std::to_string(++id));
        for (const std::string& code :
             {fighter->charNameLocalCode, fighter->skillNameLocalCode, fighter->skillExpLocalCode,
              fighter->mainNameLocalCode, fighter->mainExpLocalCode, fighter->subNameLocalCode,
              fighter->subExpLocalCode}) {
            TextOf(code);
        }
        int growing = 0;
        for (const auto& [growth, code] : {std::pair<float, std::string>{fighter->wp2DamageUpgrade, "12905"},
                                           {fighter->wp2EffectPowerUpgrade, fighter->subupLocalcode1},
                                           {fighter->wp2EffectTimeUpgrade, fighter->subupLocalcode2},
                                           {fighter->wp2LifeTimeUpgrade, fighter->subupLocalcode3}}) {
            // A stat that does not grow needs no text. Damage has a fixed code, while the other
            // three take theirs from the fighter.
            if (growth == 0) continue;
            TextOf(code);
            ++growing;
        }
        EXPECT_LE(growing, 3);
    }
    EXPECT_EQ(id, 1020);
}

TEST_F(ShippedTables, EachSlotHasTenItemsWithTheirPicturesTextsAndOptions) {
    std::set<OptionName> statsOnOffer;
    for (const EquipType slot :
         {EquipType::HELMET, EquipType::ARMOR, EquipType::SHOES, EquipType::ACCESSARY}) {
        for (int number = 1; number <= 10; ++number) {
            const EquipData item = Data().GetEquipData(slot, number).value();
            SCOPED_TRACE(item.spriteKey);
            EXPECT_EQ(item.type, slot);
            ExpectSprite(item.spriteKey);
            TextOf(item.localizeCode);
            // A stat of zero has no description line: an item with health but no second stat must
            // have 2 - 1 = 1 code.
            EXPECT_EQ(std::ssize(item.statusLocalCodeList), 2 - std::ranges::count(StatsOf(item), 0.0f));
            for (const std::string& code : item.statusLocalCodeList) TextOf(code);

            for (const std::string& code : item.optionCodeList) {
                // This code stands for no option and has no record, so it must be passed over
                // before the null check.
                if (code == "-1") continue;
                const EquipOptionData* option = Data().GetEquipOptionData(code);
                ASSERT_NE(option, nullptr) << code;
                ExpectSprite(Format("option_{}_{}", NameOf(option->target), NameOf(option->option)));
                TextOf(option->nameLocalCode);
                EXPECT_THAT(TextOf(option->infoLocalCode), HasSubstr("|X|"));
                statsOnOffer.insert(option->option);
            }
        }
    }
    // The set holds stats without their targets, so the same stat for two weapons counts once.
    EXPECT_EQ(statsOnOffer.size(), 8);
}

TEST_F(ShippedTables, ChestsCanGiveEveryFighterAndItem) {
    std::set<std::string> rewards;
    for (const auto& [key, reward] : ChestData::Read().chestRewardDictionary) {
        const bool isCard = reward.rewardType == RewardType::CHARCARD;
        // A card row names a fighter; any other row names an item, and the class in the row must
        // agree with the item's own.
        EXPECT_TRUE(isCard ? Data().HasCharacter(reward.rewardCode)
                           : Data().GetEquipData(reward.rewardCode).value().itemClass == reward.itemClass)
            << key;
        if (reward.available && reward.appearance > 0) rewards.insert(reward.rewardCode);
    }
    // Four slots of ten items make the 40.
    EXPECT_EQ(rewards.size(), 20 + 40);
    for (const ChestType type :
         {ChestType::Normal, ChestType::Rare, ChestType::Epic, ChestType::Char, ChestType::Item}) {
        EXPECT_GT(Data().GetChestRequireGem(type), 0);
        EXPECT_GT(Data().ShopChestArgs(type).cardMin, 0);
    }
}

TEST_F(ShippedTables, QuestsFillEveryGroupAndMilestonesPayGoldOrKeys) {
    std::map<char, int> groupSizes;
    for (const auto& [number, row] : CSVStream::ReadTable("QuestDatas")) {
        TextOf(Quests().GetQuestDataForKey(number)->localizeCode);
        // The second character of a number is its group: 5102 counts towards '1', while a
        // milestone such as 5001 falls under '0', whose size is not checked.
        ++groupSizes[number.at(1)];
    }
    for (const char group : {'1', '2', '3', '4'}) EXPECT_GE(groupSizes[group], 3) << group;
    for (const char* number : {"5001", "5002", "5003"}) {
        EXPECT_THAT(Quests().GetQuestDataForKey(number),
                    testing::Field(&QuestData::rewardType, testing::AnyOf(ItemType::Coin, ItemType::Key1)));
    }
}

TEST_F(ShippedTables, EveryTextIsInBothLanguages) {
    for (const char* code : {"12905", "14104", "16042", "16043", "16044", "16056"}) TextOf(code);
    for (const char* code : {"14201", "14301", "14302", "14304"}) EXPECT_THAT(TextOf(code), HasSubstr("|X|"));
    for (const auto& [code, row] : CSVStream::ReadTable("LocaleDatas")) {
        EXPECT_FALSE(row.Text("Kor").empty() || row.Text("Eng").empty()) << code;
        // The cells are compared by their number of parts, so the wording may differ as long as
        // both languages split alike.
        EXPECT_EQ(row.List("Kor").size(), row.List("Eng").size())
            << code << " has a number in one language only";
    }
}

}  // namespace
}  // namespace thicket
