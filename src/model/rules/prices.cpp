#include "model/rules/prices.h"

#include <array>
#include <climits>
#include <cmath>

#include "model/record/gains.h"
#include "model/record/user_manager.h"
#include "model/rules/scaling.h"

// The float literals and the order of the factors decide the prices on screen: 150 * 0.35f * 2 is 104, not 105.
namespace model::Utils {

namespace {

float AgeWealth(int age) { return exp2f(3 * age); }

float TimeLineMarkup(int timeLine) { return powf(1.02f, timeLine); }

LargeNumber WholeIfSmall(LargeNumber price) { return price < 1000 ? std::trunc(price.ToDouble()) : price; }

// Prices only grow with the level, so the first level at which one is no longer finite can be searched for.
template <class Price>
int FirstEndlessLevel(Price price) {
    int low = 0;
    int high = INT_MAX;
    while (low < high) {
        const int middle = low + (high - low) / 2;
        IsFinite(price(middle)) ? low = middle + 1 : high = middle;
    }
    return low;
}

LargeNumber CoinMultiplier() { return LargeNumber(1) + UserManager::Instance().GetStatMultiplier(STAT_TYPE::COIN); }

}  // namespace

bool CanAfford(LargeNumber price) { return IsFinite(price) && price >= 0 && User().GetCoin() >= price; }

bool CanAffordGems(int price) { return price >= 0 && User().GetGem() >= price; }

LargeNumber GetCostUpgradePrice(int level) { return WholeIfSmall(LargeNumber(8) * powf(5.235f, level * 0.1f)); }

LargeNumber GetCatUpgradePrice(int /*unitIndex*/, int timeLine, int age, int level) {
    return WholeIfSmall(GetUnitUnlockCost(1, timeLine, age) * 0.35f * (level + 1));
}

LargeNumber GetBaseUpgradePrice(int level, int age) {
    return LargeNumber(30) * AgeWealth(age) * powf(6.1925f, level * 0.1f);
}

int GetTopCostLevel() {
    static const int TOP = FirstEndlessLevel(GetCostUpgradePrice);
    return TOP;
}

int GetTopBaseLevel() {
    // The age only multiplies a large number, which has room for it: the power alone overflows.
    static const int TOP = FirstEndlessLevel([](int level) { return GetBaseUpgradePrice(level, 0); });
    return TOP;
}

LargeNumber GetUnitUnlockCost(int unitIndex, int timeLine, int age) {
    if (unitIndex == 0) return 0;
    return LargeNumber(unitIndex == 1 ? 150 : 400) * TimeLineMarkup(timeLine) * AgeWealth(age);
}

LargeNumber GetAgeUnlockCost(int timeLine, int age) {
    constexpr std::array<int, Const::AGE_MAX_COUNT> PRICES{2'000, 16'000, 130'000, 1'000'000, 10'000'000};
    return LargeNumber(PRICES.at(age)) * TimeLineMarkup(timeLine);
}

LargeNumber GetCoinPerEnemyKill(int unitIndex, int age) {
    const LargeNumber coins = LargeNumber(12) * AgeWealth(age);
    return (coins + coins / 3 * unitIndex) * CoinMultiplier();
}

LargeNumber GetCoinsPerBaseHit(LargeNumber dmg, int timeLine, int age) {
    return LargeNumber(powf(2.6f, age)) / GetTimeLineDifficulty(timeLine) * dmg * CoinMultiplier();
}

}  // namespace model::Utils
