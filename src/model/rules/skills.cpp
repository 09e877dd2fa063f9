/*
 * Picks out the player's skills and works out how strong their effects are. The strength is the
 * row's value plus LevelPart, taken at the level in the player's record or at one passed in.
 */
#include "model/rules/skills.h"

#include <algorithm>
#include <cmath>

#include "model/record/user_manager.h"

namespace model::Utils {

RowList<SkillData> GetSkillList() {
    constexpr int FIRST_ENEMY_SKILL = 10000;
    RowList<SkillData> skills = SkillDataList();
    std::erase_if(skills, [](const auto& skill) { return skill->index >= FIRST_ENEMY_SKILL; });
    return skills;
}

RowPtr<SkillData> GetEquippedSkill(int slotIndex) {
    const std::vector<int>& equipped = User().GetEquipSkillList();
    if (slotIndex < 0 || slotIndex >= std::ssize(equipped)) return nullptr;
    return SkillData::Find(equipped[slotIndex]);
}

namespace {

float LevelPart(const SkillData& data, int level) {
    // Level 1 adds nothing, as level - 1 is 0. A value of 10 with an lv_up_value of 0.1 adds 10 *
    // 0.1 * 2 * 1.02 = 2.04 at level 3.
    return data.value * (data.lv_up_value * (level - 1) * powf(1.02f, level - 2));
}

}  // namespace

float GetSkillOption(const SkillData& data) { return data.value + GetSkillOptionNextValue(data, false); }

float GetSkillOption(const SkillData& data, int level) { return data.value + LevelPart(data, level); }

float GetSkillOptionNextValue(const SkillData& data, bool isNextLv) {
    // At the top level the next level's part equals the present one.
    return LevelPart(data, std::min(LevelOf(User().GetSkill(data.index)) + (isNextLv ? 1 : 0), Const::UPGRADE_MAX_LV));
}

}  // namespace model::Utils
