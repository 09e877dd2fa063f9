#pragma once

#include "model/tables/rows.h"

namespace model::Utils {

// The skills that a player can own, in table order.
RowList<SkillData> GetSkillList();

// The strength of a skill's effect at its level; and the part of it that levels add, now or at the next level.
float GetSkillOption(const SkillData& data);
// The same at a given level, whoever owns the skill: for checking a table.
float GetSkillOption(const SkillData& data, int level);
float GetSkillOptionNextValue(const SkillData& data, bool isNextLv);

}  // namespace model::Utils
