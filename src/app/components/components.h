/*
 * Declares one registration function for each area of the game, and one that runs them all, so
 * that the Game constructor needs a single call.
 */
#pragma once

#include "platform/scene/component_types.h"

namespace app {

// The game's components that markup can name, by area.
void AddShellComponents(platform::ComponentTypes& types);
void AddBattleComponents(platform::ComponentTypes& types);
void AddSkillComponents(platform::ComponentTypes& types);
void AddHomeComponents(platform::ComponentTypes& types);
void AddInventoryComponents(platform::ComponentTypes& types);
void AddRewardComponents(platform::ComponentTypes& types);

// A new area needs its call here too: declared alone, its types stay unregistered.
inline void AddComponents(platform::ComponentTypes& types) {
    AddShellComponents(types);
    AddBattleComponents(types);
    AddSkillComponents(types);
    AddHomeComponents(types);
    AddInventoryComponents(types);
    AddRewardComponents(types);
}

}  // namespace app
