/*
 * Answers who fights and what a cat costs, reading the player's record again at each call. A
 * normal battle takes its ages from the list of the current time line, while any other kind looks
 * its row up by dungeon. Summon prices split the same way.
 */
#include "battle/lineup.h"

#include "model/constants.h"
#include "model/record/user_manager.h"
#include "model/rules/dungeons.h"
#include "model/rules/summon_costs.h"

namespace battle {
namespace {

AgeData AgeOfTimeLine(int age) {
    // An age beyond the list throws in `at`; an entry without a row is tested apart, before it is
    // dereferenced.
    const RowPtr<AgeData> row = UserManager::Instance().GetAgeListFromTimeLine().at(age);
    if (!row) throw std::out_of_range("an age of this time line has no row");
    return *row;
}

}  // namespace

DUNGEON_TYPE BattleKind() { return UserManager::Instance().CurrentDungeonType; }

AgeData OwnAge(DUNGEON_TYPE kind) {
    if (kind != DUNGEON_TYPE::DEFAULT) return *AgeData::Get(Utils::GetMyDungeonIndex(kind));
    return AgeOfTimeLine(User().GetMyAge());
}

AgeData EnemyAge(DUNGEON_TYPE kind) {
    if (kind != DUNGEON_TYPE::DEFAULT) return *AgeData::Get(Utils::GetEnemyDungeonIndex(kind));
    return AgeOfTimeLine(User().GetEnemyAge());
}

UnitData UnitRow(int unitIndex) { return *UnitData::Get(unitIndex); }

int SummonCost(int slot) {
    if (!IsNormalBattle()) return Const::DUNGEON_SUMMON_COST.at(slot);
    return Utils::GetUnitSummonCost(slot, User().GetTimeLine(), User().GetMyAge());
}

}  // namespace battle
