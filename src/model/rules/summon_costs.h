#pragma once

#include "model/prelude.h"

// The fish that summon cats in a normal battle. A unitIndex is a position in the age's list of units.
namespace model::Utils {

// With the player's bonus.
float GetCostPerSec(int level);
float GetUnitSummonBaseCost(float baseValue, float addValue, int age);
int GetUnitSummonCost(int unitIndex, int timeLine, int age);
int GetStartCost(int timeLine, int age);
int GetAdRewardCount_Fish();

}  // namespace model::Utils
