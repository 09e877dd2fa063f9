#pragma once

#include "model/enums.h"
#include "platform/core/large_number.h"

// How strong units and towers are. Time lines and ages count from 0.
namespace model::Utils {

// About 1.2 to the power of the time line; the same cost at any time line.
float GetTimeLineDifficulty(int timeLine);
// The last time line whose difficulty is finite. Past it enemies and their towers would be endless.
int GetTopTimeLine();

LargeNumber GetEnemyAtkMultiplier(int timeLine, int age);
LargeNumber GetEnemyHpMultiplier(int timeLine, int age);
LargeNumber GetDungeonEnemyAtkMultiplier(DUNGEON_TYPE dungeonType, int timeLine, int age);
LargeNumber GetDungeonEnemyHpMultiplier(DUNGEON_TYPE dungeonType, int timeLine, int age);
LargeNumber GetEnemyBaseHp(int timeLine, int age);

// With the player's bonuses and, for the hero, what it wears.
LargeNumber GetMyAtkMultiPlier(int age, bool isHero);
LargeNumber GetMyHpMultiPlier(int age, bool isHero);
// The tower's bonus, and its hit points without it.
LargeNumber GetMyBaseHpMultiPlier();
LargeNumber GetMyBaseHp(int level, int age);

}  // namespace model::Utils
