#pragma once

#include <map>

#include "model/enums.h"
#include "model/record/gains.h"
#include "platform/core/clock.h"

namespace model {

// An owned card, skill or piece of equipment. Its table row may be gone, if a patch was withdrawn.
struct MyItem {
    int _index = 0;
    int _level = 0;
    // Spare copies, which level-ups use. Neither it nor the level goes below 0 or past INT_MAX.
    int _count = 0;

    void Init(int index, int level, int count) { *this = {index, level, count}; }
    int GetIndex() const { return _index; }
    int GetLevel() const { return _level; }
    void SetLevel(int level) { _level = level; }
    void AddLevel(int amount) { _level = AddSaturated(_level, amount); }
    int GetCount() const { return _count; }
    void SetCount(int count) { _count = count; }
    void AddCount(int amount) { _count = AddSaturated(_count, amount); }
};
using MyCard = MyItem;
using MySkill = MyItem;
using MyEquipment = MyItem;

// 1 for an item that is not owned, which is shown as it would be when gained.
inline int LevelOf(const MyItem* item) { return item ? item->_level : 1; }
// The spare copies that a level-up from this level uses.
int LevelUpCost(int level);

struct MyResearch {
    int _index = 0;
    std::map<RESEARCH_TYPE, int> _levelMap;

    void Init(int index) { _index = index; }
    int GetIndex() const { return _index; }
    int GetLevel(RESEARCH_TYPE type) const { return _levelMap.contains(type) ? _levelMap.at(type) : 0; }
    void LevelUp(RESEARCH_TYPE type) { _levelMap[type] = AddSaturated(GetLevel(type), 1); }
};

struct MyPurchaseRecord {
    int _index = 0;
    // Purchases ever, and the time of the last.
    int _purchaseCount = 0;
    UtcTime _purchaseTime = NEVER_TIME;

    void Init(int index, int purchaseCount, UtcTime purchaseTime) { *this = {index, purchaseCount, purchaseTime}; }
    int GetIndex() const { return _index; }
    int GetPurchaseCount() const { return _purchaseCount; }
    UtcTime GetPurchaseTime() const { return _purchaseTime; }
    void IncPurchaseCount() { Init(_index, AddSaturated(_purchaseCount, 1), Clock::UtcNow()); }
};

}  // namespace model
