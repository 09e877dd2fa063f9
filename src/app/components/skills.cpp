/*
 * Registers the skill components through AddTo, under SKILL_COMPONENTS, and not through the plain
 * Add of the other areas.
 */
#include "battle/skills/skills.h"

#include "app/components/components.h"
#include "shell/patch/table_check.h"

namespace app {

void AddSkillComponents(platform::ComponentTypes& types) {
    using namespace battle;
    using shell::SKILL_COMPONENTS;
    // A new skill must be given the same constant to join this group.
    types.AddTo<Skill_1, Skill_2, Skill_3, Skill_4, Skill_5, Skill_6, Skill_7, Skill_8, Skill_9, Skill_10>(
        SKILL_COMPONENTS);
    types.AddTo<Skill_11, Skill_12, Skill_13, Skill_14, Skill_15, Skill_16, Skill_17, Skill_18, Skill_19, Skill_20>(
        SKILL_COMPONENTS);
    types.AddTo<Boss_Mecha_Skill>(SKILL_COMPONENTS);
}

}  // namespace app
