#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace balancing {

// What one seed's players met, with no purchases and no ads. Plain data: it crosses a pipe.
struct Trial {
    double firstBattleSeconds = 0;
    int firstUpgrades = 0;
    bool doesIdlerLose = false;
    // A tenth of the battles are shorter than the first, and a tenth longer than the third.
    double shortBattleSeconds = 0;
    double medianBattleSeconds = 0;
    double longBattleSeconds = 0;
    double longestBattleSeconds = 0;
    double firstEvolutionMinutes = 0;
    double secondTimeLineHours = 0;
    double index40Hours = 0;
    int battles = 0;
    int longestFruitlessRun = 0;
    int indexWithoutUpgrades = 0;
    int dungeonsWon = 0;
    // Units alive on both sides at once, bases not counted, in the busiest battle of all that it played.
    int largestCrowd = 0;
    // In how many of the ages an army of this slot alone does best.
    std::array<int, 3> agesLedBySlot{};
};

// With `isVerbose` it prints every battle.
Trial RunTrial(uint64_t seed, bool isVerbose);
// Seeds 1 and on, each in a process of its own, all at once; `isVerbose` prints the battles of the first.
// Call it before anything has started a thread. Throws std::runtime_error when a seed fails.
std::vector<Trial> RunTrials(int seeds, bool isVerbose);

}  // namespace balancing
