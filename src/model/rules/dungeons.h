#pragma once

#include "model/tables/rows.h"

// Each throws std::out_of_range for a type that it has no answer for.
namespace model::Utils {

// The number of a dungeon's enemy ages; for DEFAULT, the number of time lines.
int GetDungeonMaxCount(DUNGEON_TYPE dungeonType);
int GetDungeonStartIndex(DUNGEON_TYPE dungeonType);
// The AgeData index of each side, at the record's selected level.
int GetMyDungeonIndex(DUNGEON_TYPE dungeonType);
int GetEnemyDungeonIndex(DUNGEON_TYPE dungeonType);
// The boss's amount goes by the record's selected level, not by `lv`.
RewardData GetDungeonReward(DUNGEON_TYPE dungeonType, int lv);

}  // namespace model::Utils
