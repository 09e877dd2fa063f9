#pragma once

#include "lobby/prelude.h"
#include "model/record/user_manager.h"
#include "model/rules/prices.h"

// Where the player stands before the next big step: an evolution or, in the last age, the move to a new time line.
namespace lobby {

inline bool HasEvolved() { return User().GetTimeLine() > 0 || User().GetMyAge() > 0; }
inline bool IsInLastAge() { return User().GetMyAge() >= Const::AGE_MAX_COUNT; }
inline bool HasBeatenLastAge() { return User().GetMaxEnemyAge() > Const::ENEMY_AGE_MAX_COUNT; }
// Throws std::out_of_range in the last age.
inline LargeNumber EvolvePrice() { return Utils::GetAgeUnlockCost(User().GetTimeLine(), User().GetMyAge()); }
inline bool CanAfford(LargeNumber price) { return Utils::CanAfford(price); }
inline bool CanAdvance() { return IsInLastAge() ? HasBeatenLastAge() : CanAfford(EvolvePrice()); }

}  // namespace lobby
