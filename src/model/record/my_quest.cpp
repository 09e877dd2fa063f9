#include "model/record/my_quest.h"

#include <algorithm>

#include "model/record/gains.h"
#include "model/record/user_manager.h"
#include "model/record/utc_time.h"
#include "model/rules/prices.h"

namespace model {

namespace {

bool CanBeDone(const QuestData& quest) {
    const auto& isAdLoaded = UserManager::Instance().IsAdLoaded;
    return quest.quest_type != QUEST_TYPE::WATCH_AD || (isAdLoaded && isAdLoaded());
}

}  // namespace

LargeNumber MyQuest::GetCount() const { return std::min(_count, GetMaxCount()); }

LargeNumber MyQuest::GetMaxCount() const {
    const auto row = QuestData::Get(_index);
    if (row->quest_type != QUEST_TYPE::EARN_COIN) return row->goal_count;
    // The count of open ages is one past the newest, so the goal is priced an age ahead.
    return row->goal_count * Utils::GetCoinPerEnemyKill(1, User().GetMaxEnemyAge());
}

bool MyQuest::IsClear() const {
    const auto row = QuestData::Find(_index);
    if (!row) return false;
    switch (row->quest_type) {
        case QUEST_TYPE::UNLOCK_UNIT_1: return UserManager::Instance().IsUnLockUnit(1);
        case QUEST_TYPE::UNLOCK_UNIT_2: return UserManager::Instance().IsUnLockUnit(2);
        default: return _count >= GetMaxCount();
    }
}

void MyQuest::CheckCount(QUEST_TYPE type) {
    const auto row = QuestData::Find(_index);
    if (row && row->quest_type == type && _count < row->goal_count) _count += 1;
}

void MyQuest::CheckCount(QUEST_TYPE type, LargeNumber amount) {
    const auto row = QuestData::Find(_index);
    // A kill that pays nothing, or a coin bonus below -100%, must not count a goal down.
    if (row && row->quest_type == type && IsGain(amount, "a coin quest")) _count = Amount(_count + amount);
}

void MyQuest::ClearQuest() {
    while (const auto row = QuestData::Find(++_index)) {
        if (!CanBeDone(*row)) continue;
        _count = 0;
        _lastUpdateTime = Clock::UtcNow();
        return;
    }
}

void MyQuest::CheckReset() {
    if (IsFromEarlierDay(_lastUpdateTime)) *this = {._lastUpdateTime = Clock::UtcNow()};
}

}  // namespace model
