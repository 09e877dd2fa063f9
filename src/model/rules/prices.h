#pragma once

#include "model/prelude.h"
#include "platform/core/large_number.h"

// What costs coins, and what earns them. Time lines and ages count from 0.
namespace model::Utils {

LargeNumber GetCostUpgradePrice(int level);
// Both cat upgrades are priced from unit 1, whatever the unitIndex.
LargeNumber GetCatUpgradePrice(int unitIndex, int timeLine, int age, int level);
LargeNumber GetBaseUpgradePrice(int level, int age);
// The highest level that each upgrade can reach: the first whose price is no longer finite, where buying stops. The
// tower's hit points and the fish a second stay finite there.
int GetTopCostLevel();
int GetTopBaseLevel();
LargeNumber GetUnitUnlockCost(int unitIndex, int timeLine, int age);
// The price of evolving from this age. Throws std::out_of_range outside ages 0 to 4.
LargeNumber GetAgeUnlockCost(int timeLine, int age);

// Whether the player's coins or gems pay for it. A price that is not finite, or below 0, buys nothing: it can only
// come from a fault, and must not make a thing free or pay the player to take it.
bool CanAfford(LargeNumber price);
bool CanAffordGems(int price);

// With the player's coin bonus.
LargeNumber GetCoinPerEnemyKill(int unitIndex, int age);
LargeNumber GetCoinsPerBaseHit(LargeNumber dmg, int timeLine, int age);

}  // namespace model::Utils
