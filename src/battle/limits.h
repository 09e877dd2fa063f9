#pragma once

#include <limits>

#include "model/record/gains.h"
#include "platform/core/large_number.h"

namespace battle::Limits {

// What a battle lets its numbers be, whatever a table or a formula gives. A patch can put any number in a cell, and a
// battle must still move, end and pay; each ceiling lies far above what the built-in tables reach, so that the game
// as shipped never meets one.

// Stats of a unit, in the units of their table columns. The tables give speeds of 0.8 to 2.8, attack times of 0.4 to
// 2.3 s, ranges of 0.3 to 3.2 and attacks of 0.5 to 12; the bonuses and the skills multiply them a few times at most.
inline constexpr float MOST_MOVE_SPEED = 50;
inline constexpr float MOST_ATTACK_TIME = 60;
inline constexpr float MOST_RANGE = 30;
inline constexpr float MOST_ATTACK = 1e9f;
inline constexpr float MOST_ATTACK_SPEED = 1000;

// A skill's strength at its level: the built-in skills reach about 33 at level 20, and the rows that the table check
// lets through about 2800, which a catch of fish must pay in full.
inline constexpr float MOST_SKILL_VALUE = 10'000;
// The extra fish at the start: a share of the starting fish, which the built-in bonuses keep below one.
inline constexpr float MOST_START_BONUS = 1000;
// Fish a second: from 0.18 at cost level 0 to about 2 at the hundredth, which the built-in bonuses multiply by 67 at
// most: about 730 at the last cost level whose price is a number.
inline constexpr float LEAST_FISH_RATE = 0.1f;
inline constexpr float MOST_FISH_RATE = 1000;
// Coins that one battle pays, far beyond what any blow or kill of the built-in tables is worth. The reward ratio
// may be any finite number: the product is a large number, and the record keeps it finite.
inline constexpr double MOST_EARNED_COINS = 1e300;
inline constexpr float MOST_REWARD_RATIO = std::numeric_limits<float>::max();

// Within [least, most]; not a number is `least`.
float Bounded(float value, float least, float most);
// Hit points, damage and coins are held as the record holds its amounts.
using model::Amount;
using model::Finite;

}  // namespace battle::Limits
