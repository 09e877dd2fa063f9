#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/tables/rows.h"
#include "platform/core/color.h"

namespace model::Utils {

// A fraction as a percentage without its sign: 5, 12.5 or 1,250.
std::string ConvertPercent(float val);

// What an item gives at its level and, with withNextLv, what the next level adds. A card has a line for each stat.
std::vector<std::string> GetCardOptionDesc(const CardData& data, bool withNextLv);
std::string GetSkillStatDesc(const SkillData& data, bool withNextLv);
std::string GetEquipOptionDesc(const EquipmentData& data, bool isEquipOption, bool withNextLv);
std::string GetResearchOptionDesc(int index, RESEARCH_TYPE researchType, STAT_TYPE statType);
// What a skill does in battle, and what the next level adds.
std::string GetSkillOptionDesc(const SkillData& data);

std::string GetRarityString(RARITY rarity);
Color GetRarityColor(RARITY rarity);
// A hex colour (#88644E) or a colour name (teal); black for a text that is neither.
Color HexToColor(std::string_view hex);

// What the player has to reach for an opening level. It never throws.
std::string GetUnLockDesc(int checkIndex);

}  // namespace model::Utils
