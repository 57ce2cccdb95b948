/*
 * Checks how a fighter's table row, its levels, the items it wears and their options combine into
 * the stats used in a match. The fixture puts its own cells into the tables and only then starts
 * the services, so that the expected values can be worked out by hand from the numbers given here.
 * Each test builds the stats either from explicit levels or from a list of items; the second way
 * takes the levels from the player's profile.
 */
#include "data/ingame_character_data.h"

#include "support/data_test.h"

namespace thicket {
namespace {

using testing::FieldsAre;
using testing::FloatEq;

class MatchStats : public DataTest {
protected:
    MatchStats() {
        // The high powers 96 to 99 belong to options that must leave the checked stats alone, so
        // one that reaches a wrong target shows as a far-off number.
        ReplaceAsset("Datas/ItemOptionDatas.csv",
                     "Number,Target,Status,Power,PowerLvUp,NameLocalCode,ExpLocalCode\n"
                     "range1,W1,Range,10,5,,\nrange2,W2,Range,50,0,,\nrangeCh,Ch,Range,99,0,,\n"
                     "reload1,W1,Reload,60,0,,\nreload2,W2,Reload,25,0,,\nreloadCh,Ch,Reload,98,0,,\n"
                     "speed1,W1,Speed,40,0,,\nspeed2,W2,Speed,97,0,,\ncritical,Gd,Critical,7,0,,\n"
                     "shots,W1,Multyshot,2.5,9,,\narea,Ch,Effectrange,25,0,,\nregen,Ch,Hpregen,1.5,0,,\n"
                     "gold,Gd,Goldbonus,96,0,,");
        SetCells("CharacterDatas", "1001",
                 {{"HP", "100"},
                  {"HPLvUp", "10"},
                  {"HPRegen", "7"},
                  {"MoveSpeed", "3.5"},
                  {"SKPower", "2.25"},
                  {"SKPLvUp", "0.5"},
                  {"SKReload", "11"},
                  {"SKRLvUp", "5"},
                  {"WP1Damage", "20"},
                  {"WP1DamageUpgrade", "2"},
                  {"WP1Reload", "1.2"},
                  {"WP1Range", "8"},
                  {"WP1FlySpeed", "12"},
                  {"WP1Type1", "SG"},
                  {"WP1Multishot", "3"},
                  {"WP1MultiAngle", "30"},
                  {"WP1MultiDist", "0.5"},
                  {"WP1WFStart", "0.8"},
                  {"WP1WFEnd", "2.6"},
                  {"WP1AttackObject", "PN"},
                  {"WP1SplashRange", "2.3"},
                  {"WP2Damage", "50"},
                  {"WP2DamageUpgrade", "5"},
                  {"WP2Reload", "9.5"},
                  {"WP2Range", "6"},
                  {"WP2EffectTime", "1"},
                  {"WP2EffectTimeUpgrade", "0.25"},
                  {"WP2EffectPower", "30"},
                  {"WP2EffectPowerUpgrade", "1.5"},
                  {"WP2EffectRange", "4"},
                  {"WP2LifeTime", "5.5"},
                  {"WP2LifeTimeUpgrade", "1.75"}});
        // Comes after both table changes so that the services start with them. A test that changes
        // a cell later has to start them again.
        StartServices();
    }

    static const CharacterData& Row() { return Data().GetCharacterForId("1001"); }

    // Each option a level above the one before it.
    static EquipData WithOptions(const std::vector<std::string>& codes, int firstLevel) {
        EquipData item;
        item.optionCodeList = codes;
        // The two lists run in parallel, a level for each code. With firstLevel 3 the eighth code
        // gets level 10.
        for (std::size_t slot = 0; slot < codes.size(); ++slot) {
            item.optionLevelList.push_back(firstLevel + static_cast<int>(slot));
        }
        return item;
    }
};

// Growth counts from level 1, so level n adds n - 1 steps: HP is 100 + 4 * 10 = 140 and the second
// weapon's damage 50 + 2 * 5 = 60. The skill's reload loses 5 % of its base a step: 11 * (1 - 0.2)
// = 8.8.
TEST_F(MatchStats, GrowWithTheFightersAndTheWeaponsLevels) {
    // From level 1, these calls lead to the 5, 2 and 3 passed by hand below, so both constructors
    // must agree.
    for (int step = 0; step < 4; ++step) Player().LevelUpCharacter("1001", false);
    for (const EquipType weapon : {EquipType::WEAPON1, EquipType::WEAPON2, EquipType::WEAPON2}) {
        Player().LevelUpCurrnetCharacterWeapon(weapon);
    }
    for (const auto& stats : {IngameCharacterData(Row(), 5, 2, 3), IngameCharacterData(Row(), {})}) {
        EXPECT_EQ(std::tie(stats.hp, stats.hpRegen, stats.moveSpeed), std::tuple(140, 7, 3.5f));
        EXPECT_THAT(stats.SkArg(), FieldsAre(5, "SKAL", 4.25f, FloatEq(8.8f)));
        EXPECT_THAT(stats.Wp1Arg(), FieldsAre(2, "FWAL", 22, 0, 1.2f, 8, 12, 0, ShootType::RADIAL, 3, 30,
                                              0.8f, 2.6f, HitType::PENETRATE, 2.3f));
        EXPECT_THAT(stats.Wp2Arg(), FieldsAre(3, "SWAL", "SEAL", 60, 9.5f, 6, 1.5f, 33, 4, 9));
    }
}

// The row keeps its angle of 30 and its distance of 0.5 throughout, so a shot type that wrongly
// used either would not give 0.
TEST_F(MatchStats, OnlyAFanSpreadsByItsAngleAndOnlyParallelShotsByTheirDistance) {
    const std::pair<const char*, float> cases[] = {{"SG", 30}, {"MT", 0.5f}, {"NM", 0}, {"RF", 0}, {"LZ", 0}};
    for (const auto& [code, interval] : cases) {
        SetCells("CharacterDatas", "1001", {{"WP1Type1", code}});
        StartServices();
        EXPECT_EQ(IngameCharacterData(Row(), 1, 1, 1).WP1MultyInterval(), interval) << code;
    }
}

// Each item at level 2 gives 22.5 HP. Both together make 145, where rounding each one first would
// make 144. Reload and damage are percentages: twice 5 % off 11 is 9.9, and twice 20 % on 20 is
// 28.
TEST_F(MatchStats, ItemsAreSummedBeforeTheyAreRoundedDown) {
    EquipData item;
    item.level = 2;
    item.hp = 20;
    item.hpLvUp = 2.5f;
    item.hpRegen = 0.75f;
    item.moveSpeed = 0.25f;
    item.skillReload = 4;
    item.skillRLvUp = 1;
    item.wp1Damage = 15;
    item.wp1DamageUpgrade = 5;
    const IngameCharacterData stats(Row(), {item, item});
    EXPECT_EQ(std::tie(stats.hp, stats.hpRegen, stats.moveSpeed), std::tuple(145, 8, 4.0f));
    EXPECT_THAT(stats.SkillCooltime(), FloatEq(9.9f));
    EXPECT_EQ(stats.WP1Damage(), 28);
    EXPECT_EQ(stats.WP2Damage(), 50);
}

// Percentages for one target are added before they are applied. Two reload options of 60 % make
// 120 %, so 1.2 * (1 - 1.2) = -0.24 is kept as a negative time.
TEST_F(MatchStats, OptionsActOnTheirTargetsWithoutAClamp) {
    const IngameCharacterData stats(
        Row(),
        {
            WithOptions({"range1", "range2", "rangeCh", "-1", "speed1", "speed2", "critical", "area", "gold"},
                        1),
            WithOptions({"reload1", "reload1", "reload2", "reloadCh", "shots", "regen", "regen", "range1"},
                        3),
        });
    EXPECT_THAT(stats.WP1Range(), FloatEq(13.2f)) << "10 % at level 1 and 55 % at level 10";
    EXPECT_THAT(stats.WP1Cooltime(), FloatEq(-0.24f));
    EXPECT_THAT(stats.WP1Speed(), FloatEq(16.8f));
    EXPECT_EQ(stats.WP1Critical(), 7);
    // 3 + 2.5 is cut to 5. The option stands at level 7, yet its growth of 9 a level is not added.
    EXPECT_EQ(stats.WP1ShootCount(), 5);
    EXPECT_EQ(stats.WP2Range(), 9);
    EXPECT_THAT(stats.WP2Cooltime(), FloatEq(7.125f));
    EXPECT_EQ(stats.WP2EffectRange(), 5);
    // The halves are lost option by option: 7 + 1.5 gives 8, then 8 + 1.5 gives 9. Adding 3 at
    // once would make 10.
    EXPECT_EQ(stats.hpRegen, 9);
}

}  // namespace
}  // namespace thicket
