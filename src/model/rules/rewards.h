#pragma once

#include "model/tables/rows.h"

namespace model::Utils {

// The card, skill or piece of equipment that a reward gives. Throws std::invalid_argument if it names none by index.
int ItemIndexOf(const RewardData& reward);

}  // namespace model::Utils
