// What renews each day: dungeon entries, ad summons and roulette spins.

#include <algorithm>

#include "model/record/gains.h"
#include "model/record/user_data.h"
#include "model/record/utc_time.h"
#include "model/rules/dungeons.h"

namespace model {

namespace {

template <class Value>
Value ValueOr(const std::map<DUNGEON_TYPE, Value>& values, DUNGEON_TYPE type, Value fallback) {
    return values.contains(type) ? values.at(type) : fallback;
}

// A last time still ahead of a clock that was put back counts as now, so that the count renews at the next midnight.
int CountToday(int& count, UtcTime& lastTime) {
    PullBackToNow(lastTime);
    if (IsFromEarlierDay(lastTime)) count = 0;
    return count;
}

void AddToday(int& count, UtcTime& lastTime) {
    count = AddSaturated(CountToday(count, lastTime), 1);
    lastTime = Clock::UtcNow();
}

}  // namespace

int UserData::GetDungeonLevel(DUNGEON_TYPE type) const { return ValueOr(_dungeonLevel, type, 1); }

int UserData::GetDungeonMaxLevel(DUNGEON_TYPE type) const {
    return std::min(ValueOr(_dungeonMaxLevel, type, 1), Const::DUNGEON_MAX_LV);
}

int UserData::GetMyDungeonTimeLine(DUNGEON_TYPE dungeonType) const {
    return Utils::GetDungeonTimeLineOf(dungeonType, GetDungeonLevel(dungeonType));
}

int UserData::GetMyDungeonAge(DUNGEON_TYPE dungeonType) const {
    return Utils::GetDungeonAgeOf(dungeonType, GetDungeonLevel(dungeonType));
}

// Both counts go by the one time of the last clear, so they must renew together, before that time moves.
// A clear still ahead of a clock that was put back counts as now, so that they renew at the next midnight.
void UserData::RenewDungeonDay(DUNGEON_TYPE type) {
    if (const auto clear = _dungeonEnterDate.find(type); clear != _dungeonEnterDate.end()) PullBackToNow(clear->second);
    const bool isNewDay = IsFromEarlierDay(ValueOr(_dungeonEnterDate, type, NEVER_TIME));
    for (auto* counts : {&_dungeonTicket, &_dungeonAdTicket}) {
        if (isNewDay || !counts->contains(type)) (*counts)[type] = Const::DUNGEON_MAX_TICKET_COUNT;
    }
}

int UserData::GetDungeonTicketCount(DUNGEON_TYPE type) {
    RenewDungeonDay(type);
    return _dungeonTicket[type];
}

int UserData::GetDungeonAdCount(DUNGEON_TYPE type) {
    RenewDungeonDay(type);
    return _dungeonAdTicket[type];
}

void UserData::ClearDungeon(DUNGEON_TYPE type) {
    RenewDungeonDay(type);
    _dungeonEnterDate[type] = Clock::UtcNow();
    _dungeonTicket[type] = AddSaturated(_dungeonTicket[type], -1);
}

void UserData::AddTicketByAd(DUNGEON_TYPE type) {
    RenewDungeonDay(type);
    _dungeonAdTicket[type] = AddSaturated(_dungeonAdTicket[type], -1);
    _dungeonTicket[type] = AddSaturated(_dungeonTicket[type], 1);
}

int UserData::GetAdCardSummonCount() { return CountToday(_adCardSummonCount, _adCardSummonDate); }

void UserData::AddAdCardSummonCount() { AddToday(_adCardSummonCount, _adCardSummonDate); }

int UserData::GetAdSkillSummonCount() { return CountToday(_adSkillSummonCount, _adSkillSummonDate); }

void UserData::AddAdSkillSummonCount() { AddToday(_adSkillSummonCount, _adSkillSummonDate); }

int UserData::GetFreeRouletteCount() { return CountToday(_freeRouletteCount, _freeRouletteDate); }

void UserData::AddRouletteCount(bool isAd) {
    if (isAd) {
        _adRouletteDate = Clock::UtcNow();
    } else {
        AddToday(_freeRouletteCount, _freeRouletteDate);
    }
    _rouletteTotalCount = AddSaturated(_rouletteTotalCount, 1);
}

}  // namespace model
