// A fighter's line of the roster says what its throw does to those it hits, whatever numbers its row gives.
#include <algorithm>

#include "support/arena.h"

namespace thicket {
namespace {

struct KnockBackCase {
    const char* thrower;
    BuffState leaves;  // On the fighter that it hits.
};

void PrintTo(const KnockBackCase& knockBack, std::ostream* out) {
    *out << knockBack.thrower;
}

class KnockBackThrow : public Arena, public testing::WithParamInterface<KnockBackCase> {};

TEST_P(KnockBackThrow, PushesAndSlowsOnlyWhereTheRosterSaysSo) {
    Character& player = SpawnPlayer(GetParam().thrower, [](CharacterData& row) {
        row.wp2Range = 6;
        row.wp2EffectRange = 4;
        row.wp2EffectTime = 2;
        row.wp2EffectPower = 25;
    });
    const Vector3 standing{1, 0, 5};
    Character& victim = SpawnEnemy("Soose", standing, [](CharacterData& row) { row.hp = 5000; });
    player.QuickThrow({0, 0, 5});
    RunUntil([] { return std::ranges::none_of(InFlight(), &DefaultBullet::isGrenade); });
    RunFor(0.2f);

    EXPECT_EQ(victim.buffState, GetParam().leaves);
    EXPECT_GT(victim.Position().x, standing.x + 1);
}

INSTANTIATE_TEST_SUITE_P(Roster, KnockBackThrow,
                         testing::Values(KnockBackCase{"Ari", {}}, KnockBackCase{"Doogie", {}},
                                         KnockBackCase{"Nari", {{BuffType::SLOW, 25}}}),
                         [](const auto& knockBack) { return knockBack.param.thrower; });

}  // namespace
}  // namespace thicket
