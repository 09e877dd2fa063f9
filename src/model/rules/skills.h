#pragma once

#include "model/tables/rows.h"

namespace model::Utils {

// The skills that a player can own, in table order.
RowList<SkillData> GetSkillList();

// The row of the skill in a slot, counted from 0. Null for an empty slot, and for a skill that no row names: a patch
// can withdraw one that the player has on, and the slot is then empty until a table names it again.
RowPtr<SkillData> GetEquippedSkill(int slotIndex);

// The strength of a skill's effect at its level; and the part of it that levels add, now or at the next level.
float GetSkillOption(const SkillData& data);
// The same at a given level, whoever owns the skill: for checking a table.
float GetSkillOption(const SkillData& data, int level);
float GetSkillOptionNextValue(const SkillData& data, bool isNextLv);

}  // namespace model::Utils
