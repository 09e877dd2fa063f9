#include "model/record/item_records.h"

#include <algorithm>

#include "model/constants.h"

namespace model {

// The level is clamped before the step up, since a record may hold a level at the int limit.
int LevelUpCost(int level) { return Const::UPGRADE_COST.at(std::min(level, Const::UPGRADE_MAX_LV - 1) + 1); }

}  // namespace model
