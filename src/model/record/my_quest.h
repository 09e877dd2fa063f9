#pragma once

#include "model/enums.h"
#include "platform/core/clock.h"
#include "platform/core/large_number.h"

namespace model {

// The player's place in the daily quest chain. Once the chain is done, the index has no row until the next day.
struct MyQuest {
    int _index = 1;
    LargeNumber _count;
    UtcTime _lastUpdateTime = NEVER_TIME;

    int GetIndex() const { return _index; }
    // The progress, capped at the goal, and the goal. Both throw std::out_of_range when the index has no row.
    LargeNumber GetCount() const;
    LargeNumber GetMaxCount() const;
    bool IsClear() const;

    // Each counts only if the current quest is of this type: one step up to the goal, or an amount without a cap.
    void CheckCount(QUEST_TYPE type);
    void CheckCount(QUEST_TYPE type, LargeNumber amount);
    // Moves to the next quest, passing over those that need an ad while none is loaded.
    void ClearQuest();
    // Starts the chain again on a new day.
    void CheckReset();
};

}  // namespace model
