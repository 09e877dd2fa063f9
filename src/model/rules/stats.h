#pragma once

#include <map>
#include <vector>

#include "model/tables/rows.h"

namespace model {

// Bonuses as fractions: 0.05 is +5%.
using StatMap = std::map<STAT_TYPE, float>;

inline float StatOrZero(const StatMap& stats, STAT_TYPE type) { return stats.contains(type) ? stats.at(type) : 0.0f; }

// An item's level is that of the player's record, or 1 if it is not owned.
namespace Utils {

// The rows up to this level; and the one of exactly this level, or null.
RowList<StatData> GetStatList(STAT_CATEGORY category, STAT_TYPE type, RARITY rarity, int level);
RowPtr<StatData> GetStatData(STAT_CATEGORY category, STAT_TYPE type, RARITY rarity, int level);

// A card's one to three stats, in column order.
std::vector<STAT_TYPE> GetCardStatTypes(const CardData& data);

// What an item gives at its level. A card that names a stat twice throws std::invalid_argument.
StatMap GetCardStatSum(const CardData& data);
StatMap GetSkillStatSum(const SkillData& data);
StatMap GetEquipmentStatSum(const EquipmentData& data, bool isEquipOption);
// The same at a given level, whoever owns the item: for checking a table.
StatMap GetCardStatSum(const CardData& data, int level);
StatMap GetSkillStatSum(const SkillData& data, int level);
StatMap GetEquipmentStatSum(const EquipmentData& data, bool isEquipOption, int level);

// What the one level `addLv` above an item's adds, up to the top level. Throws std::out_of_range without a stat row.
StatMap GetCardStat(const CardData& data, int addLv);
StatMap GetSkillStat(const SkillData& data, int addLv);
StatMap GetEquipmentStat(const EquipmentData& data, bool isEquipOption, int addLv);

float GetResearchStatSum(STAT_TYPE statType, int level);
int GetResearchMaxLevel(STAT_TYPE type);

}  // namespace Utils

}  // namespace model
