#include "model/record/user_data.h"

#include <algorithm>
#include <climits>

#include "model/record/user_manager.h"
#include "model/rules/dungeons.h"

namespace model {

namespace {

int AddWithoutOverflow(int a, int b) { return static_cast<int>(std::clamp<long long>(1LL * a + b, INT_MIN, INT_MAX)); }

}  // namespace

void UserData::Init() {
    _realGem = _gem;
    _quest.CheckReset();
}

int UserData::GetEnemyAge() const { return std::min(_enemyAge, Const::ENEMY_AGE_MAX_COUNT - 1); }

void UserData::SetMaxEnemyAge(int age) {
    if (age <= Const::ENEMY_AGE_MAX_COUNT + 1) _maxEnemyAge = age;
}

int UserData::GetRepeatTimeLine() const {
    const int count = Utils::GetDungeonMaxCount(DUNGEON_TYPE::DEFAULT);
    if (count == 0) throw std::out_of_range("TimeLineData has no rows");
    return _timeLine % count;
}

void UserData::ClearForEvolve(bool isClearforTimeLine) {
    UserManager& manager = UserManager::Instance();
    if (!isClearforTimeLine) manager.RefreshResearchStat();
    if (isClearforTimeLine || static_cast<int>(manager.GetStatMultiplier(STAT_TYPE::NO_RESET)) == 0) {
        _enemyAge = 0;
        _maxEnemyAge = 1;
    }
    _unLockUnitList = {0};
    _coin = 0;
    _normalCatLevel = _eliteCatLevel = _costLevel = _baseLevel = 0;
}

void UserData::ClearForTimeLine() {
    _myAge = 0;
    ClearForEvolve(true);
}

void UserData::AddGem(int gem) {
    _realGem = AddWithoutOverflow(_realGem, gem);
    SaveGem();
}

int UserData::GetItemCount(ITEM_TYPE type) const { return _itemCount.contains(type) ? _itemCount.at(type) : 0; }

void UserData::AddItem(ITEM_TYPE type, int amount) {
    _itemCount[type] = AddWithoutOverflow(GetItemCount(type), amount);
}

int UserData::GetHpLevel() const { return std::min(_normalCatLevel, Const::UPGRADE_STAT_MAX_LV); }

int UserData::GetAtkLevel() const { return std::min(_eliteCatLevel, Const::UPGRADE_STAT_MAX_LV); }

}  // namespace model
