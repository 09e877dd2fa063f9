/*
 * Pins the numbers of the game's formulas: strength, prices, income, summon costs, dungeon armies
 * and purchase limits. Some formulas take all they need as arguments, while others read the
 * player's record or the tables, so those tests set levels, rows or the fixture's clock before
 * each call. The expected values are worked out by hand, except where a test steps a float along
 * or asks the code for its top level and probes both sides of it.
 */
#include <climits>
#include <cmath>

#include "model/record/gains.h"
#include "model/record/utc_time.h"
#include "model/rules/dungeons.h"
#include "model/rules/prices.h"
#include "model/rules/purchases.h"
#include "model/rules/scaling.h"
#include "model/rules/summon_costs.h"
#include "model_fixture.h"

using namespace model::Utils;
using namespace std::chrono;

namespace {

using FormulasTest = ModelFixture;
using enum DUNGEON_TYPE;

TEST_F(FormulasTest, StrengthGrowsWithAgeAndTimeLine) {
    for (const auto& [timeLine, difficulty] :
         {std::pair(-3, 1.0f), {0, 1.0f}, {1, 1.2f}, {2, 1.44f}, {3, 1.728f}, {4, 2.0736f}, {5, 2.48832f}}) {
        EXPECT_EQ(GetTimeLineDifficulty(timeLine), difficulty) << timeLine;
    }
    int age = 0;
    for (const int hp : {200, 900, 3600, 13500, 48600, 170100}) EXPECT_EQ(GetEnemyBaseHp(0, age++), hp);
    // The factor stays a float widened to double, because 1.2f is slightly more than 1.2 and the
    // expected value has to carry the same rounding as the formula.
    EXPECT_EQ(GetEnemyBaseHp(1, 1), 1500.0 * 1.2f);
    EXPECT_EQ(GetEnemyHpMultiplier(1, 2), 9.0 * 1.2f);
    EXPECT_EQ(GetDungeonEnemyAtkMultiplier(BOSS, 2, 5), 3.375);
    EXPECT_EQ(GetDungeonEnemyHpMultiplier(BOSS, 2, 5), 6);
    EXPECT_EQ(GetDungeonEnemyHpMultiplier(CANDY, 2, 5), 13.5);

    EXPECT_EQ(GetMyBaseHp(0, 0), 2);
    EXPECT_EQ(GetMyBaseHp(0, 1), 6);
    EXPECT_NEAR(GetMyBaseHp(1, 0).ToDouble(), 3.0795, 1e-4);
    EXPECT_NEAR(GetMyBaseHp(2, 0).ToDouble(), 3.8894, 1e-4);
    EXPECT_NEAR(GetMyBaseHp(2, 1).ToDouble(), 7.935, 1e-4);
}

// Each step rounds to float, as the numbers on screen were first worked out; a record can hold any time line.
TEST_F(FormulasTest, TheDifficultyIsTheStepwiseOneAtEveryTimeLine) {
    const int top = GetTopTimeLine();
    float stepwise = 1.0f;
    for (int timeLine = 0; timeLine <= top + 3; ++timeLine) {
        // The loop runs past the top on purpose: once the float overflows, infinity plus a fifth
        // of itself is still infinity, so the comparison goes on holding.
        ASSERT_EQ(GetTimeLineDifficulty(timeLine), stepwise) << timeLine;
        stepwise += stepwise * 0.2f;
    }
    // The top is the last time line with a finite float: 1.2 to the power 486 is about 3.0e38,
    // under the float limit of 3.4e38, and one more step goes over it.
    EXPECT_TRUE(std::isfinite(GetTimeLineDifficulty(top)));
    EXPECT_TRUE(std::isinf(GetTimeLineDifficulty(top + 1)));
    for (const int timeLine : {2'000'000'000, INT_MAX - 1, INT_MAX}) {
        EXPECT_TRUE(std::isinf(GetTimeLineDifficulty(timeLine))) << timeLine;
    }
    // However large the time line, the difficulty is looked up and never stepped to: the compiler, which stops an
    // evaluation that takes too many steps, answers for the largest one.
    static_assert(GetTimeLineDifficulty(INT_MAX) == std::numeric_limits<float>::infinity());
    // The last time line that a record keeps still makes towers that can fall, and pays for hitting them.
    for (int age = 0; age <= Const::AGE_MAX_COUNT; ++age) {
        EXPECT_TRUE(IsFinite(GetEnemyBaseHp(top, age))) << age;
        EXPECT_GT(GetCoinsPerBaseHit(1, top, age), 0) << age;
    }
}

// An upgrade is bought up to the first level whose price is no longer finite, and the game plays on there.
TEST_F(FormulasTest, EachUpgradeEndsAtTheFirstLevelWithoutAFinitePrice) {
    const int cost = GetTopCostLevel();
    // The price at a level is that of leaving it, so the top level can be reached, since the price
    // at the level below is finite, but not left.
    EXPECT_TRUE(IsFinite(GetCostUpgradePrice(cost - 1)));
    EXPECT_FALSE(IsFinite(GetCostUpgradePrice(cost)));
    EXPECT_TRUE(std::isfinite(GetCostPerSec(cost)));
    // One top level serves all ages, so the price has to turn infinite at the same level whatever
    // the age, while the base's health there stays finite.
    const int base = GetTopBaseLevel();
    for (int age = 0; age <= Const::AGE_MAX_COUNT; ++age) {
        SCOPED_TRACE(age);
        EXPECT_TRUE(IsFinite(GetBaseUpgradePrice(base - 1, age)));
        EXPECT_FALSE(IsFinite(GetBaseUpgradePrice(base, age)));
        EXPECT_TRUE(IsFinite(GetMyBaseHp(base, age)));
    }
}

TEST_F(FormulasTest, PricesAndIncome) {
    const std::pair<LargeNumber, LargeNumber> cases[]{
        {GetCostUpgradePrice(0), 8},
        {GetCostUpgradePrice(1), 9},
        {GetCostUpgradePrice(2), 11},
        {GetCostUpgradePrice(5), 18},
        {GetCostUpgradePrice(10), 41},
        {GetCostUpgradePrice(20), 219},
        {GetCatUpgradePrice(0, 0, 0, 0), 52},
        {GetCatUpgradePrice(0, 0, 0, 1), 104},
        {GetCatUpgradePrice(2, 0, 0, 2), 157},
        {GetCatUpgradePrice(1, 0, 1, 0), 419},
        {GetBaseUpgradePrice(0, 0), 30},
        {GetBaseUpgradePrice(0, 1), 240},
        {GetBaseUpgradePrice(10, 0), 30.0 * 6.1925f},
        {GetUnitUnlockCost(0, 3, 4), 0},
        {GetUnitUnlockCost(1, 0, 2), 9600},
        {GetUnitUnlockCost(3, 1, 0), 400.0 * 1.02f},
        {GetAgeUnlockCost(0, 2), 130'000},
        {GetAgeUnlockCost(1, 0), 2000.0 * 1.02f},
        {GetCoinPerEnemyKill(0, 0), 12},
        {GetCoinPerEnemyKill(1, 0), 16},
        {GetCoinPerEnemyKill(2, 0), 20},
        {GetCoinPerEnemyKill(0, 1), 96},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
    EXPECT_NEAR(GetCostUpgradePrice(30).ToDouble(), 1147.73, 0.01);
    EXPECT_NEAR(GetCoinsPerBaseHit(6, 1, 2).ToDouble(), 33.8, 1e-4);
    // An age outside the price list throws instead of counting as free, unlike the first unit,
    // whose price really is 0.
    EXPECT_THROW(GetAgeUnlockCost(0, 5), std::out_of_range);
}

TEST_F(FormulasTest, SummonCostsAndFish) {
    const int cases[][4]{{0, 0, 0, 3},  {0, 0, 1, 5},  {0, 0, 2, 7},  {0, 0, 4, 11}, {1, 0, 0, 5},
                         {1, 0, 1, 8},  {1, 0, 2, 12}, {1, 0, 4, 18}, {2, 0, 0, 7},  {2, 0, 1, 12},
                         {2, 0, 2, 16}, {2, 0, 4, 26}, {0, 5, 2, 8},  {2, 5, 0, 8},  {0, 250, 0, 16}};
    for (const auto& [unit, timeLine, age, cost] : cases) EXPECT_EQ(GetUnitSummonCost(unit, timeLine, age), cost);
    EXPECT_EQ(GetStartCost(0, 0), 0);
    EXPECT_EQ(GetStartCost(0, 1), 2);
    EXPECT_EQ(GetCostPerSec(0), 0.18f);
    // Ten levels add 0.2 to the rate, and the float sum may miss 0.38 by a few last bits, so this
    // check is looser than the one at level 0.
    EXPECT_FLOAT_EQ(GetCostPerSec(10), 0.38f);
    for (const auto& [level, fish] : {std::pair(0, 5), {10, 9}, {100, 11}}) {
        // The fish reward takes no argument and depends on the cost level in the record, so the
        // level has to be set before each call.
        User().SetCostLevel(level);
        EXPECT_EQ(GetAdRewardCount_Fish(), fish);
    }
}

TEST_F(FormulasTest, TimeLinesRepeat) {
    SetRows<TimeLineData>({{{}, 1, {10}}, {{}, 2, {20, 21}}});
    SetRows<AgeData>({{.index = 10}, {.index = 20}});
    User().SetTimeLine(2);
    EXPECT_THAT(manager->GetAgeListFromTimeLine(), testing::ElementsAre(AgeData::Get(10)));
    User().SetTimeLine(3);
    // An age without a row keeps its place in the list as a null pointer, so whoever walks the
    // list has to expect one.
    EXPECT_THAT(manager->GetAgeListFromTimeLine(), testing::ElementsAre(AgeData::Get(20), nullptr));
}

TEST_F(FormulasTest, ADungeonsLevelPicksItsArmiesAndReward) {
    // Boss armies change every ten levels: level 11 gives (11 - 1) / 10 = 1, hence the second
    // army, and level 100 gives 9, hence the tenth. Story armies start over, from 3005 at level 25
    // to 3001 at level 26.
    const std::tuple<DUNGEON_TYPE, int, int, int, int> cases[]{
        {CANDY, 10, 1001, 100001, 68}, {CANDY, 26, 1003, 100001, 100}, {BOSS, 11, 2002, 200002, 2},
        {BOSS, 100, 2010, 200010, 10}, {STORY, 25, 3005, 300001, 3},   {STORY, 26, 3001, 300001, 3}};
    // Candy adds 2 for each level above the first, so 50 becomes 50 + 2 * 9 = 68 at level 10. The
    // boss amount follows the level and not the row's 9, while the story amount is the row's own.
    SetRows<RewardData>({{.index = 2001, .amount = 50}, {.index = 2101, .amount = 9}, {.index = 2201, .amount = 3}});
    for (const auto& [type, level, enemy, own, amount] : cases) {
        User().SetDungeonLevel(type, level);
        EXPECT_EQ(GetEnemyDungeonIndex(type), enemy);
        EXPECT_EQ(GetMyDungeonIndex(type), own);
        EXPECT_EQ(GetDungeonReward(type, level).amount, amount);
    }
    // This reads the candy level that the loop left in the record, which is 26.
    EXPECT_EQ(User().GetMyDungeonAge(CANDY), 5);
    EXPECT_THROW(GetMyDungeonIndex(DEFAULT), std::out_of_range);
    EXPECT_THROW(GetDungeonReward(DEFAULT, 1), std::out_of_range);
}

TEST_F(FormulasTest, APurchaseLimitRenewsWithItsCalendarWindow) {
    // The first of March is a Sunday.
    const UtcTime sunday = sys_days(2026y / March / 1);
    // That Sunday begins a day, a week and a month at once, so one start serves all three windows.
    // March has 31 days, so the monthly window ends as April begins.
    const std::pair<RESET_TYPE, days> windows[]{
        {RESET_TYPE::DAILY, days(1)}, {RESET_TYPE::WEEKLY, days(7)}, {RESET_TYPE::MONTHLY, days(31)}};
    for (const auto& [resetType, length] : windows) {
        SCOPED_TRACE(EnumName(resetType));
        SetRows<StoreData>({{.index = 1, .purchase_limit = 1, .reset_type = resetType}});
        // A purchase one millisecond before the boundary belongs to the old window and must not
        // use up the new one.
        now = sunday - 1ms;
        User().Purchase(*StoreData::Get(1));
        now = sunday;
        EXPECT_EQ(GetLeftBuyCnt(1), 1);
        User().Purchase(*StoreData::Get(1));
        // The limit has to hold up to the last millisecond of the window and renew exactly at its
        // end.
        for (const milliseconds later : {milliseconds(10h), length - 1ms}) {
            now = sunday + later;
            EXPECT_EQ(GetLeftBuyCnt(1), 0);
        }
        now = sunday + length;
        EXPECT_EQ(GetLeftBuyCnt(1), 1);
    }
}

// A week from the last Sunday at the time of day it is now would renew a Sunday's purchase a second after it was made,
// and a Wednesday would see Sunday morning's purchase as last week's.
TEST_F(FormulasTest, AWeeklyLimitRenewsOnlyAsSundayBegins) {
    SetRows<StoreData>({{.index = 1, .purchase_limit = 1, .reset_type = RESET_TYPE::WEEKLY}});
    // The first of March is a Sunday.
    const UtcTime sunday = sys_days(2026y / March / 1);
    const UtcTime wednesdayAt3pm = sunday + days(3) + 15h;
    const std::tuple<UtcTime, UtcTime, int> boughtThenLeft[]{
        {sunday + 10h, wednesdayAt3pm, 0},
        {sunday + 16h, wednesdayAt3pm, 0},
        {sunday + 10h, sunday + 10h + 1s, 0},
        {sunday + 10h, sunday + days(7), 1},
    };
    for (const auto& [bought, later, left] : boughtThenLeft) {
        SCOPED_TRACE(FormatUtcTime(bought) + " then " + FormatUtcTime(later));
        // Each case starts without purchases, or one made in an earlier case could use up the
        // limit of 1.
        User()._purchaseList.clear();
        now = bought;
        User().Purchase(*StoreData::Get(1));
        now = later;
        EXPECT_EQ(GetLeftBuyCnt(1), left);
    }
}

TEST_F(FormulasTest, OtherPurchaseLimitsLastForEver) {
    // Row 2 sets no limit, which is reported as INT_MAX left even after a purchase.
    SetRows<StoreData>({{.index = 1, .purchase_limit = 3, .reset_type = RESET_TYPE::NEVER}, {.index = 2}});
    EXPECT_EQ(GetLeftBuyCnt(1), 3);
    for (const int index : {1, 1, 2}) User().Purchase(*StoreData::Get(index));
    // 400 days cross day, week, month and year boundaries, and the two purchases still count
    // against the limit of 3.
    now += days(400);
    EXPECT_EQ(GetLeftBuyCnt(1), 1);
    EXPECT_EQ(GetLeftBuyCnt(2), INT_MAX);
}

}  // namespace
