/*
 * Checks how random rewards are chosen: the chance tables, the walk that turns a roll into a rank,
 * and the draws of skills and boss equipment. The Rates tests read constants or pass in their own
 * rates. The DrawsTest cases first fill the fixture's empty tables, then judge thousands of draws
 * by their totals.
 */
#include "model/rules/draws.h"

#include <numeric>

#include "model_fixture.h"

using namespace model::Utils;
using Const::RarityRates;

namespace {

using DrawsTest = ModelFixture;
using enum RARITY;

double SumOf(const RarityRates& rates) { return std::accumulate(rates.begin(), rates.end(), 0.0); }

TEST(Rates, BossDropsRoundEachEntryHalfUp) {
    // A straight line from 0.39 in row 75 to 0.3 in row 99 passes 0.3525 at row 85, where 0.353 is
    // expected. Rounding entries singly lets a row miss 1: row 49 adds up to 1.002.
    const std::pair<int, RarityRates> rows[]{
        {0, {1, 0, 0, 0, 0}},
        {1, {0.991, 0.005, 0.003, 0.001, 0}},
        {2, {0.982, 0.011, 0.005, 0.003, 0}},
        {13, {0.88, 0.068, 0.034, 0.017, 0}},
        {20, {0.81, 0.11, 0.053, 0.026, 0.001}},
        {40, {0.521, 0.299, 0.102, 0.052, 0.026}},
        {49, {0.488, 0.292, 0.117, 0.067, 0.038}},
        {66, {0.424, 0.278, 0.145, 0.095, 0.059}},
        {72, {0.401, 0.273, 0.155, 0.105, 0.066}},
        {75, {0.39, 0.27, 0.16, 0.11, 0.07}},
        {78, {0.379, 0.268, 0.165, 0.115, 0.074}},
        {85, {0.353, 0.262, 0.177, 0.127, 0.083}},
        {98, {0.304, 0.251, 0.198, 0.148, 0.099}},
        {99, {0.3, 0.25, 0.2, 0.15, 0.1}},
    };
    for (const auto& [row, rates] : rows) EXPECT_EQ(Const::BOSS_DROP_RATE[row], rates) << row;
}

// A rank is a rarity only while the chances fall.
TEST(Rates, FallWithRarity) {
    for (const RarityRates& rates : Const::PULL_RATE) {
        EXPECT_NEAR(SumOf(rates), 1.0, 1e-12);
        EXPECT_TRUE(std::is_sorted(rates.rbegin(), rates.rend()));
    }
    for (const RarityRates& rates : Const::BOSS_DROP_RATE) EXPECT_TRUE(std::is_sorted(rates.rbegin(), rates.rend()));
}

TEST(Rates, ARollWalksFromTheSmallestChance) {
    // Ranks count from 1 and zero chances are passed over: rank 3 takes rolls up to 0.125, rank 2
    // up to 0.375, rank 1 up to 0.875, and a higher roll finds none.
    const RarityRates rates{0.5, 0.25, 0.125, 0, 0};
    for (const auto& [roll, rank] : {std::pair(0.0f, 3), {0.125f, 3}, {0.126f, 2}, {0.875f, 1}, {0.876f, -1}}) {
        EXPECT_EQ(RankOfRoll(rates, roll), rank) << roll;
    }
    EXPECT_EQ(RankOfRoll(RarityRates{}, 0.0f), -1);
}

TEST_F(DrawsTest, ASummonPicksARarityAndThenEvenlyAmongThePlayersSkills) {
    SetRows<SkillData>({{{}, 1, COMMON}, {{}, 2, COMMON}, {{}, 3, RARE}, {{}, 4, EPIC}, {{}, 10001, COMMON}});
    std::map<int, int> drawn;
    for (int i = 0; i < 10'000; ++i) ++drawn[DrawSkill(1)];
    EXPECT_EQ(drawn.size(), 3u);
    // The two commons share 90 percent, so each expects 4500; 200 is about four standard
    // deviations.
    EXPECT_NEAR(drawn[1], 4500, 200);
    EXPECT_NEAR(drawn[3], 1000, 120);
    EXPECT_THROW(DrawCard(1), std::out_of_range);
}

TEST_F(DrawsTest, ABossAlwaysDropsItsPiecesThoughItsRatesFallShort) {
    SetRows<EquipmentData>({{.index = 1, .rarity = COMMON},
                            {.index = 2, .rarity = RARE},
                            {.index = 3, .rarity = EPIC},
                            {.index = 4, .rarity = LEGEND}});
    User().SetDungeonLevel(DUNGEON_TYPE::BOSS, 14);
    // Level 14 reads row 13, which adds up to 0.999, so about ten of the 10,000 pieces roll past
    // its end.
    ASSERT_LT(SumOf(Const::BOSS_DROP_RATE[13]), 0.9995);
    for (int i = 0; i < 5000; ++i) ASSERT_EQ(GrantBossEquipment().size(), 2u);

    int copies = 0;
    // GetCount leaves out the first copy.
    for (const MyEquipment& piece : User().GetEquipmentList()) copies += piece.GetCount() + 1;
    EXPECT_EQ(copies, 10'000);
    EXPECT_TRUE(manager->NewEquipmentListForPull.empty());
}

}  // namespace
