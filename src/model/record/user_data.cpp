/*
 * Changes the player's coins, gems, items and progress in memory and applies their limits, some as
 * a value is written and some only as it is read. Coins from a formula pass EarnCoin and then
 * AddCoin; gems change in _realGem, and AddGem copies them to _gem at once.
 */
#include "model/record/user_data.h"

#include <algorithm>

#include "model/record/gains.h"
#include "model/record/record_mends.h"
#include "model/record/user_manager.h"
#include "model/rules/dungeons.h"
#include "platform/core/log.h"

namespace model {

// Must run before the first AddGem or SaveGem, which would otherwise overwrite the loaded _gem
// with a _realGem that never took it over.
void UserData::Init() {
    _realGem = _gem;
    _quest.CheckReset();
}

int UserData::GetEnemyAge() const { return std::min(_enemyAge, Const::ENEMY_AGE_MAX_COUNT - 1); }

void UserData::SetMaxEnemyAge(int age) {
    if (age <= TOP_MAX_ENEMY_AGE) _maxEnemyAge = age;
}

int UserData::GetRepeatTimeLine() const {
    const int count = Utils::GetDungeonMaxCount(DUNGEON_TYPE::DEFAULT);
    if (count == 0) throw std::out_of_range("TimeLineData has no rows");
    return _timeLine % count;
}

// The research stats are refreshed just before NO_RESET is read, and the cast makes a multiplier
// of 0.9 count as 0. A new time line skips both and resets the enemy ages regardless.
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

void UserData::AddCoin(LargeNumber coin) {
    // Spending a price that is not a number would take every coin.
    if (!IsFinite(coin)) return LogError("coins of {} were neither added nor spent", coin.ToDouble());
    _coin = Amount(_coin + coin);
}

void UserData::AddGem(int gem) {
    _realGem = AddSaturated(_realGem, gem);
    SaveGem();
}

int UserData::GetItemCount(ITEM_TYPE type) const { return _itemCount.contains(type) ? _itemCount.at(type) : 0; }

void UserData::AddItem(ITEM_TYPE type, int amount) { _itemCount[type] = AddSaturated(GetItemCount(type), amount); }

void UserData::EarnCoin(LargeNumber coin, std::string_view from) {
    if (IsGain(coin, from)) AddCoin(coin);
}

void UserData::MendValues() { LogMends("as saved", MendAmounts(*this)); }

// The stored level may lie above the cap, since SetHpLevel keeps what it is given.
int UserData::GetHpLevel() const { return std::min(_normalCatLevel, Const::UPGRADE_STAT_MAX_LV); }

int UserData::GetAtkLevel() const { return std::min(_eliteCatLevel, Const::UPGRADE_STAT_MAX_LV); }

}  // namespace model
