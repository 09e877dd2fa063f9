/*
 * Reads a reward's item_id cell as an index and throws, naming the reward and the cell, when that
 * fails.
 */
#include "model/rules/rewards.h"

#include <fmt/core.h>

#include <stdexcept>

#include "model/tables/cells.h"

namespace model::Utils {

int ItemIndexOf(const RewardData& reward) {
    if (const std::optional<int> index = ParseIntCell(reward.item_id)) return *index;
    throw std::invalid_argument(fmt::format("reward {}: \"{}\" is not an item's index", reward.index, reward.item_id));
}

}  // namespace model::Utils
