#include <climits>
#include <cmath>
#include <limits>

#include "model/record/record_json.h"
#include "model/rules/dungeons.h"
#include "model/rules/prices.h"
#include "model_fixture.h"

using testing::HasSubstr;

namespace {

using GainsTest = ModelFixture;
using enum ITEM_TYPE;

constexpr double INF = std::numeric_limits<double>::infinity();
constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

constexpr ITEM_TYPE KINDS[]{COIN, GEM, CARD, SKILL, EQUIPMENT, MILK};

// What the step writes to the log.
template <class Step>
std::string LogOf(Step step) {
    testing::internal::CaptureStderr();
    step();
    return testing::internal::GetCapturedStderr();
}

// What the log says of an amount that is no gain: an error naming what gave it, but nothing of an amount of 0, which is
// only nothing earned.
testing::Matcher<std::string> TellsOf(double amount, const std::string& from) {
    if (amount == 0) return testing::Not(HasSubstr("error"));
    return testing::AllOf(HasSubstr("error"), HasSubstr(from + ":"));
}

// A row that would take away, or give nothing, leaves the record as it was, and the log names the row.
TEST_F(GainsTest, ARewardThatIsNoGainGivesNothingAndNamesItsRow) {
    int index = 0;
    for (const ITEM_TYPE kind : KINDS) {
        for (const int amount : {-1, 0, INT_MIN}) {
            SCOPED_TRACE(fmt::format("{} {}", EnumName(kind), amount));
            SetRows<RewardData>({{{}, ++index, kind, "7", amount}});
            const std::string before = RecordToJson(User());
            EXPECT_THAT(LogOf([&] { manager->SaveReaward(index); }), TellsOf(amount, fmt::format("reward {}", index)));
            EXPECT_EQ(RecordToJson(User()), before);
        }
    }
    EXPECT_THAT(manager->NewCardList, testing::IsEmpty());

    // The same holds for a gain that comes from elsewhere than a reward row.
    const std::string before = RecordToJson(User());
    for (const int amount : {0, INT_MIN}) {
        EXPECT_THAT(LogOf([&] { User().AddCard(7, amount); }), TellsOf(amount, "card 7"));
        User().AddSkill(7, amount);
        User().AddEquipment(7, amount);
    }
    EXPECT_EQ(RecordToJson(User()), before);
}

// Near the limit each field stops at the most it holds, and nothing wraps round to a loss.
TEST_F(GainsTest, RewardsSaturate) {
    SetRows<RewardData>({{{}, 1, COIN, "", INT_MAX},
                         {{}, 2, GEM, "", INT_MAX},
                         {{}, 3, CARD, "7", INT_MAX},
                         {{}, 4, SKILL, "7", INT_MAX},
                         {{}, 5, EQUIPMENT, "7", INT_MAX},
                         {{}, 6, MILK, "", INT_MAX}});
    for (int twice = 0; twice < 2; ++twice) {
        for (int index = 1; index <= 6; ++index) manager->SaveReaward(index);
    }
    const UserData& user = User();
    EXPECT_EQ(user.GetCoin(), 2.0 * INT_MAX) << "coins have room to spare";
    EXPECT_EQ(user.GetGem(), INT_MAX);
    EXPECT_EQ(user.GetItemCount(MILK), INT_MAX);
    for (const MyItem* item : {user.GetCard(7), user.GetSkill(7), user.GetEquipment(7)}) {
        EXPECT_EQ(item->GetCount(), INT_MAX);
    }

    User()._cardList = {{7, 1, 1}};
    User().CardLvUp(7);
    EXPECT_EQ(User().GetCard(7)->GetCount(), 0) << "a level-up that was not checked takes no copies below none";
}

// The battle and the offline reward pay what a formula gives, whatever the coin bonus; spending never goes below 0.
TEST_F(GainsTest, CoinsThatAreNoGainChangeNothing) {
    User().AddCoin(100);
    for (const double coins : {-1.0, 0.0, NOT_A_NUMBER, INF, -INF}) {
        SCOPED_TRACE(coins);
        EXPECT_THAT(LogOf([&] { User().EarnCoin(coins, "the offline reward"); }), TellsOf(coins, "the offline reward"));
        // Nor is a spend that is not a number.
        if (!std::isfinite(coins)) User().AddCoin(coins);
        EXPECT_EQ(User().GetCoin(), 100);
    }

    User().AddCoin(-1000);
    User().AddGem(-1000);
    EXPECT_EQ(User().GetCoin(), 0);
    EXPECT_EQ(User().GetGem(), 0);
}

// Counters that only ever go up by one stop at the int limit, and those that go down stop at 0.
TEST_F(GainsTest, CountersStayWithinTheirFields) {
    using enum RESEARCH_TYPE;
    UserData& user = User();
    user._cardSummonCount = user._skillSummonCount = user._rouletteTotalCount = INT_MAX;
    user._cardList = {{7, INT_MAX, 0}};
    user._researchList = {{1, {{LEFT, INT_MAX}, {RIGHT, INT_MAX}}}};
    user._purchaseList = {{3, INT_MAX}};
    user.AddCard(7, 1);
    user.AddSkill(7, 1);
    user.AddRouletteCount(true);
    user.ResearchLvUp(1, LEFT);
    user.Purchase({.index = 3});
    user._itemCount.clear();
    user.ResetResearch();
    EXPECT_EQ(user._cardSummonCount, INT_MAX);
    EXPECT_EQ(user._skillSummonCount, INT_MAX);
    EXPECT_EQ(user.GetRouletteTotalCount(), INT_MAX);
    EXPECT_EQ(user.GetItemCount(MILK), INT_MAX) << "the refund of two branches at the top";
    EXPECT_EQ(user.GetPurchase(3)->GetPurchaseCount(), INT_MAX);

    user.CardLvUp(7);
    EXPECT_EQ(user.GetCard(7)->GetLevel(), INT_MAX);
    for (int clear = 0; clear < 3; ++clear) user.ClearDungeon(DUNGEON_TYPE::CANDY);
    EXPECT_EQ(user.GetDungeonTicketCount(DUNGEON_TYPE::CANDY), 0);
}

// The battle's earnings count toward a coin quest only when they are a gain.
TEST_F(GainsTest, QuestProgressTakesOnlyGains) {
    SetRows<QuestData>({{{}, 1, QUEST_TYPE::EARN_COIN, 10}});
    MyQuest& quest = User().GetQuest();
    quest.CheckCount(QUEST_TYPE::EARN_COIN, 50);
    for (const double amount : {-20.0, NOT_A_NUMBER, INF}) quest.CheckCount(QUEST_TYPE::EARN_COIN, amount);
    EXPECT_EQ(quest._count, 50);
}

TEST_F(GainsTest, TheCandyRewardHoldsAtTheIntLimitAndAZeroGivesNoCopies) {
    SetRows<RewardData>({{{}, 2001, GEM, "", INT_MAX - 100}, {{}, 2201, CARD, "7", 0}});
    EXPECT_EQ(Utils::GetDungeonReward(DUNGEON_TYPE::CANDY, 100).amount, INT_MAX);
    manager->SaveReaward(Utils::GetDungeonReward(DUNGEON_TYPE::STORY, 1));
    EXPECT_FALSE(User().HasCard(7));
}

// A faulty price buys nothing, rather than making the thing free or paying the player to take it.
TEST_F(GainsTest, APriceThatIsNotFiniteOrBelowZeroIsUnaffordable) {
    User().AddCoin(100);
    User().AddGem(100);
    for (const double price : {NOT_A_NUMBER, INF, -INF, -1.0, 101.0}) EXPECT_FALSE(Utils::CanAfford(price)) << price;
    EXPECT_TRUE(Utils::CanAfford(100));
    EXPECT_FALSE(Utils::CanAffordGems(-1));
    EXPECT_TRUE(Utils::CanAffordGems(100));
}

}  // namespace
