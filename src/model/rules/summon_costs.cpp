/*
 * Works out the fish that units cost and how fast fish come in. GetUnitSummonCost builds on an
 * age's base cost and adds a share for each time line; the starting fish and the ad's reward are
 * derived from the cost of unit 0.
 */
#include "model/rules/summon_costs.h"

#include <algorithm>
#include <cmath>

#include "model/record/user_manager.h"

namespace model::Utils {

namespace {

constexpr int CHEAPEST_SUMMON = 3;

// In the default rounding mode a half goes to the even neighbour: 4.5 gives 4, and 5.5 gives 6.
int RoundHalfToEven(double value) { return static_cast<int>(std::nearbyint(value)); }

}  // namespace

float GetCostPerSec(int level) {
    return (level * 0.02f + 0.18f) * (UserManager::Instance().GetStatMultiplier(STAT_TYPE::CPS) + 1.0f);
}

float GetUnitSummonBaseCost(float baseValue, float addValue, int age) {
    // Adds one step for each age from 1 up: base 3 and step 2 give 3 + 2.023 + 2.046 = 7.069 at
    // age 2.
    if (age > 1) baseValue = GetUnitSummonBaseCost(baseValue, addValue, age - 1);
    return (age * 0.0115f + 1.0f) * addValue + baseValue;
}

int GetUnitSummonCost(int unitIndex, int timeLine, int age) {
    const float firstAgeCost = 2 * unitIndex + CHEAPEST_SUMMON;
    if (age == 0) return RoundHalfToEven(firstAgeCost + firstAgeCost * 0.018f * timeLine);

    const float cost = GetUnitSummonBaseCost(firstAgeCost, unitIndex * 1.25f + 2.0f, age);
    return RoundHalfToEven(cost + ((3 - unitIndex) * -0.001f + 0.02f) * cost * timeLine);
}

int GetStartCost(int timeLine, int age) { return GetUnitSummonCost(0, timeLine, age) - CHEAPEST_SUMMON; }

int GetAdRewardCount_Fish() {
    const UserData& user = User();
    const float cost = GetUnitSummonCost(0, user.GetTimeLine(), user.GetMyAge());
    // The part from the cost level is capped at twice the cost of unit 0.
    return static_cast<int>(cost * 1.5f + 1.0f + std::min(user.GetCostLevel() / 2.5f, 2.0f * cost));
}

}  // namespace model::Utils
