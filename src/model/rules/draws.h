#pragma once

#include <span>
#include <vector>

#include "model/prelude.h"

namespace model::Utils {

// A weighted pick. It gives the rank of the chosen chance, 1 being the largest, which for a row of rarity rates is the
// RARITY; or -1 when the roll is above their sum. Chances of 0 or less take no part.
int GetRandom(std::span<const double> probs);
int RankOfRoll(std::span<const double> probs, float roll);

// Each draws a rarity (COMMON if the roll gives none), then one of its rows, and gives that row's index. They change
// nothing in the record. They throw std::out_of_range if the rarity has no row.
int DrawCard(int summonLevel);
int DrawSkill(int summonLevel);
// The pieces that a boss drops at the record's selected boss level: one, and one more for every ten levels.
std::vector<int> DrawBossEquipment();

// Draws the boss's drop and gives it to the player, with its first gains alone on NewEquipmentListForPull.
std::vector<int> GrantBossEquipment();

}  // namespace model::Utils
