#pragma once

#include "battle/prelude.h"
#include "model/enums.h"
#include "model/tables/rows.h"

namespace battle {

// Who fights in a battle of each kind, by the player's record. Rows are copies, and a missing one throws.

// The kind of the battle that is being fought or entered; DEFAULT in the lobby.
DUNGEON_TYPE BattleKind();
inline bool IsNormalBattle() { return BattleKind() == DUNGEON_TYPE::DEFAULT; }

AgeData OwnAge(DUNGEON_TYPE kind);
AgeData EnemyAge(DUNGEON_TYPE kind);
UnitData UnitRow(int unitIndex);
// The fish that one cat of a card slot costs in the current battle.
int SummonCost(int slot);

}  // namespace battle
