/*
 * Maps a dungeon type and level to the ages that fight there and the reward for winning. Levels
 * count from 1, while time lines and ages within a dungeon count from 0. Some answers depend on
 * the level passed in, others on the one selected in the player's record, so those need a loaded
 * record.
 */
#include "model/rules/dungeons.h"

#include <algorithm>
#include <climits>
#include <stdexcept>

#include "model/record/user_manager.h"

namespace model::Utils {

namespace {

[[noreturn]] void RefuseType() { throw std::out_of_range("dungeonType is out of range"); }

}  // namespace

RewardData GetDungeonRewardTemplate(DUNGEON_TYPE dungeonType) {
    constexpr int FIRST_INDEX = 2001;
    constexpr int INDEX_STEP = 100;
    // The range test relies on CANDY and STORY being the first and last dungeons in the enum. The
    // rows lie 100 apart, so a type of value 2 reads row 2201.
    if (dungeonType < DUNGEON_TYPE::CANDY || dungeonType > DUNGEON_TYPE::STORY) RefuseType();
    return *RewardData::Get(FIRST_INDEX + INDEX_STEP * static_cast<int>(dungeonType));
}

int GetDungeonMaxCount(DUNGEON_TYPE dungeonType) {
    switch (dungeonType) {
        case DUNGEON_TYPE::CANDY: return Const::DUNGEON_CANDY_MAX_COUNT;
        case DUNGEON_TYPE::BOSS: return Const::DUNGEON_BOSS_MAX_COUNT;
        case DUNGEON_TYPE::STORY: return Const::DUNGEON_STORY_MAX_COUNT;
        case DUNGEON_TYPE::DEFAULT: return static_cast<int>(TimeLineDataList().size());
    }
    RefuseType();
}

int GetDungeonStartIndex(DUNGEON_TYPE dungeonType) {
    switch (dungeonType) {
        case DUNGEON_TYPE::CANDY: return Const::DUNGEON_CANDY_START_INDEX;
        case DUNGEON_TYPE::BOSS: return Const::DUNGEON_BOSS_START_INDEX;
        case DUNGEON_TYPE::STORY: return Const::DUNGEON_STORY_START_INDEX;
        case DUNGEON_TYPE::DEFAULT: return 0;
    }
    RefuseType();
}

int GetDungeonTimeLineOf(DUNGEON_TYPE dungeonType, int lv) { return (lv - 1) / GetDungeonMaxCount(dungeonType); }

int GetDungeonAgeOf(DUNGEON_TYPE dungeonType, int lv) { return (lv - 1) % GetDungeonMaxCount(dungeonType); }

int GetMyDungeonIndex(DUNGEON_TYPE dungeonType) {
    // The campaign has no dungeon level to read.
    if (dungeonType == DUNGEON_TYPE::DEFAULT) RefuseType();
    return GetMyDungeonIndex(dungeonType, User().GetMyDungeonTimeLine(dungeonType));
}

int GetEnemyDungeonIndex(DUNGEON_TYPE dungeonType) {
    return GetEnemyDungeonIndex(dungeonType, User().GetMyDungeonTimeLine(dungeonType));
}

int GetMyDungeonIndex(DUNGEON_TYPE dungeonType, int timeLine) {
    switch (dungeonType) {
        case DUNGEON_TYPE::CANDY: return Const::DUNGEON_CANDY_MY_INDEX;
        // Only the boss dungeon gives the player's side a new age with each time line; the other
        // two keep theirs.
        case DUNGEON_TYPE::BOSS: return Const::DUNGEON_BOSS_MY_INDEX + timeLine;
        case DUNGEON_TYPE::STORY: return Const::DUNGEON_STORY_MY_INDEX;
        default: RefuseType();
    }
}

int GetEnemyDungeonIndex(DUNGEON_TYPE dungeonType, int timeLine) {
    return GetDungeonStartIndex(dungeonType) + timeLine % GetDungeonMaxCount(dungeonType);
}

RewardData GetDungeonReward(DUNGEON_TYPE dungeonType, int lv) {
    RewardData reward = GetDungeonRewardTemplate(dungeonType);
    // Candy grows by a twenty-fifth of its base per level: a base of 100 gives 100 at level 1 and
    // 120 at level 6. The division drops the remainder, so a base of 30 grows by 1, and one under
    // 25 not at all. Story keeps the row's amount.
    if (dungeonType == DUNGEON_TYPE::CANDY) {
        // In 64 bits, and held to an int: a large amount at a high level must not wrap round to a loss.
        const long long amount = reward.amount + 1LL * (reward.amount / 25) * (lv - 1);
        reward.amount = static_cast<int>(std::clamp<long long>(amount, INT_MIN, INT_MAX));
    }
    if (dungeonType == DUNGEON_TYPE::BOSS) reward.amount = User().GetMyDungeonTimeLine(dungeonType) + 1;
    return reward;
}

}  // namespace model::Utils
