#pragma once

#include "model/tables/rows.h"

// Each throws std::out_of_range for a type that it has no answer for.
namespace model::Utils {

// The number of a dungeon's enemy ages; for DEFAULT, the number of time lines.
int GetDungeonMaxCount(DUNGEON_TYPE dungeonType);
int GetDungeonStartIndex(DUNGEON_TYPE dungeonType);
// A dungeon's levels go through its enemy ages, then on to the next time line of the dungeon.
int GetDungeonTimeLineOf(DUNGEON_TYPE dungeonType, int lv);
int GetDungeonAgeOf(DUNGEON_TYPE dungeonType, int lv);
// The AgeData index of each side, at the record's selected level.
int GetMyDungeonIndex(DUNGEON_TYPE dungeonType);
int GetEnemyDungeonIndex(DUNGEON_TYPE dungeonType);
// The same in a given time line of the dungeon.
int GetMyDungeonIndex(DUNGEON_TYPE dungeonType, int timeLine);
int GetEnemyDungeonIndex(DUNGEON_TYPE dungeonType, int timeLine);
// The boss's amount goes by the record's selected level, not by `lv`.
RewardData GetDungeonReward(DUNGEON_TYPE dungeonType, int lv);
// The row that the reward is made from.
RewardData GetDungeonRewardTemplate(DUNGEON_TYPE dungeonType);

}  // namespace model::Utils
