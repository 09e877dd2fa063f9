#include "battle/lineup.h"

#include "model/const.h"
#include "model/user_manager.h"
#include "model/utils.h"

namespace battle {

DUNGEON_TYPE BattleKind() { return UserManager::Instance().CurrentDungeonType; }

AgeData OwnAge(DUNGEON_TYPE kind) {
    if (kind != DUNGEON_TYPE::DEFAULT) return Tables().AgeDataMap.at(Utils::GetMyDungeonIndex(kind));
    return UserManager::Instance().GetAgeListFromTimeLine().at(Record().GetMyAge());
}

AgeData EnemyAge(DUNGEON_TYPE kind) {
    if (kind != DUNGEON_TYPE::DEFAULT) return Tables().AgeDataMap.at(Utils::GetEnemyDungeonIndex(kind));
    return UserManager::Instance().GetAgeListFromTimeLine().at(Record().GetEnemyAge());
}

UnitData UnitRow(int unitIndex) { return Tables().UnitDataMap.at(unitIndex); }

int SummonCost(int slot) {
    if (!IsNormalBattle()) return Const::DUNGEON_SUMMON_COST.at(slot);
    return Utils::GetUnitSummonCost(slot, Record().GetTimeLine(), Record().GetMyAge());
}

}  // namespace battle
