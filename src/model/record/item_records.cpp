#include "model/record/item_records.h"

#include <algorithm>

#include "model/constants.h"

namespace model {

int LevelUpCost(int level) { return Const::UPGRADE_COST.at(std::min(level + 1, Const::UPGRADE_MAX_LV)); }

}  // namespace model
