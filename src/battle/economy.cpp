// The fish that buy cats, and the kills and coins that a battle brings.

#include <algorithm>

#include "battle/game_manager.h"
#include "battle/limits.h"
#include "battle/lineup.h"
#include "battle/screen/ui_manager.h"
#include "model/constants.h"
#include "model/record/user_manager.h"
#include "model/rules/prices.h"
#include "model/rules/summon_costs.h"
#include "platform/core/random.h"

namespace battle {

// Sets the starting fish and how long one fish takes. PrepareGame calls it before StartGame,
// because AccrueCost compares with _costMaxTime as soon as the state is PLAY.
void GameManager::SetCPS() {
    const UserData& user = User();
    _cost = IsNormalBattle() ? Utils::GetStartCost(user.GetTimeLine(), user.GetMyAge()) : Const::DUNGEON_START_COST;
    _costPerSec = IsNormalBattle() ? Utils::GetCostPerSec(user.GetCostLevel()) : Const::DUNGEON_CPS;
    _costPerSec = Limits::Bounded(_costPerSec, Limits::LEAST_FISH_RATE, Limits::MOST_FISH_RATE);
    // The lower bound just applied matters to this division: a rate of 0.5 gives 2 seconds a fish.
    _costMaxTime = 1 / _costPerSec;
    // Added before the bonus, so it counts towards it: 5 fish become 6, and a multiplier of 0.25
    // then adds 1, as 1.5 is cut to a whole number.
    if (user.GetTutorialStep() <= 1) ++_cost;
    const float bonus = UserManager::Instance().GetStatMultiplier(STAT_TYPE::INC_COST) * static_cast<float>(_cost);
    _cost += static_cast<int>(Limits::Bounded(bonus, 0, Limits::MOST_START_BONUS));
}

void GameManager::AccrueCost(float elapsed) {
    if (_cpsUpLeftTime > 0) {
        _costTime += elapsed * _cpsUpValue;
        _cpsUpLeftTime -= elapsed;
    } else {
        _costTime += elapsed;
    }
    if (_costTime < _costMaxTime) return;
    // The stat serves as the chance of a double: at 0.25, a draw of 0.25 or less brings two fish.
    AddCost(UserManager::Instance().GetStatMultiplier(STAT_TYPE::BONUS_COST) >= Random::Game().Value() ? 2 : 1);
    // The remainder is kept, so uneven frames lose no time: 2.25 against a limit of 2 leaves 0.25.
    _costTime -= _costMaxTime;
}

// A new speed-up replaces the time and value of one still running; they don't add up.
void GameManager::SetCpsUpLeftTime(float time, float value) {
    _cpsUpLeftTime = time;
    _cpsUpValue = Limits::Bounded(value, 0, Limits::MOST_SKILL_VALUE) + 1;
    UIManager::Instance().CheckFishSpeedUp();
}

void GameManager::AddCost(int cost) {
    _cost += cost;
    UIManager::Instance().UpdateCostUI();
}

void GameManager::EnemyUnitKill(int unitIndex) {
    if (_gameState == GAME_STATE::END) return;
    if (!IsNormalBattle()) {
        ++_enemyCount;
        UIManager::Instance().UpdateEnemyCount();
        if (_enemyCount == GetMaxEnemyCount()) EndGame(true);
        return;
    }
    User().GetQuest().CheckCount(QUEST_TYPE::KILL_ENEMY);
    const std::vector<int>& units = _enemyAgeData.units;
    const auto found = std::ranges::find(units, unitIndex);
    // The slot is the unit's place in the enemy age's list, and -1 stands for a unit that isn't in
    // it.
    const int slot = found == units.end() ? -1 : static_cast<int>(found - units.begin());
    AddCoin(Utils::GetCoinPerEnemyKill(slot, User().GetEnemyAge()));
}

// What a battle pays stays a finite amount that the record can take, whatever a kill or a blow is worth.
void GameManager::AddCoin(LargeNumber amount) {
    if (_gameState == GAME_STATE::END) return;
    amount = Limits::Amount(amount);
    // The quest counts the whole amount, even where the battle's own total is cut at its cap
    // below.
    User().GetQuest().CheckCount(QUEST_TYPE::EARN_COIN, amount);
    _earnedCoin += amount;
    if (_earnedCoin > Limits::MOST_EARNED_COINS) _earnedCoin = Limits::MOST_EARNED_COINS;
    UIManager::Instance().UpdateEarnedCoinText();
}

}  // namespace battle
