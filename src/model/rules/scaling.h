#pragma once

#include <array>
#include <limits>

#include "model/enums.h"
#include "platform/core/large_number.h"

// How strong units and towers are. Time lines and ages count from 0.
namespace model::Utils {

namespace difficulty {

constexpr float Next(float difficulty) { return difficulty + difficulty * 0.2f; }

constexpr int CountFiniteSteps() {
    int count = 0;
    for (float step = 1.0f; step <= std::numeric_limits<float>::max(); step = Next(step)) ++count;
    return count;
}

// Each step rounds to float: numbers on screen depend on it. So the steps are taken in order as the game is built, up
// to the first that overflows; from there on the difficulty stays infinite, and any time line is looked up.
constexpr auto STEPS = [] {
    std::array<float, CountFiniteSteps() + 1> steps{1.0f};
    for (size_t i = 1; i < steps.size(); ++i) steps[i] = Next(steps[i - 1]);
    return steps;
}();

}  // namespace difficulty

// About 1.2 to the power of the time line; the same cost at any time line, worked out as the game is built.
constexpr float GetTimeLineDifficulty(int timeLine) {
    if (timeLine <= 0) return difficulty::STEPS.front();
    return timeLine < std::ssize(difficulty::STEPS) ? difficulty::STEPS[timeLine] : difficulty::STEPS.back();
}
// The last time line whose difficulty is finite. Past it enemies and their towers would be endless.
constexpr int GetTopTimeLine() { return static_cast<int>(std::ssize(difficulty::STEPS)) - 2; }

LargeNumber GetEnemyAtkMultiplier(int timeLine, int age);
LargeNumber GetEnemyHpMultiplier(int timeLine, int age);
LargeNumber GetDungeonEnemyAtkMultiplier(DUNGEON_TYPE dungeonType, int timeLine, int age);
LargeNumber GetDungeonEnemyHpMultiplier(DUNGEON_TYPE dungeonType, int timeLine, int age);
LargeNumber GetEnemyBaseHp(int timeLine, int age);

// With the player's bonuses and, for the hero, what it wears.
LargeNumber GetMyAtkMultiPlier(int age, bool isHero);
LargeNumber GetMyHpMultiPlier(int age, bool isHero);
// The tower's bonus, and its hit points without it.
LargeNumber GetMyBaseHpMultiPlier();
LargeNumber GetMyBaseHp(int level, int age);

}  // namespace model::Utils
