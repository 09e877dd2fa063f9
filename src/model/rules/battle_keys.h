#pragma once

#include <filesystem>
#include <string>

#include "model/tables/rows.h"

namespace model::Utils {

// What a battle against this enemy age loads by key: its music, and its wave list with that list's file.
struct BattleKeys {
    std::string music;
    std::string waveKey;
    std::filesystem::path wavePath;
};

// In a dungeon, "{index}" in the wave key becomes `dungeonAge`; a normal battle plays the age's own music, a story
// battle the number at the end of its map key. Both the battle and the table check go by this, so that the check
// refuses what a battle could not start with. Throws std::invalid_argument, naming the field, for a story map key
// that does not end in "_" and a number, or a wave key that is no plain file name.
BattleKeys GetBattleKeys(DUNGEON_TYPE kind, const AgeData& enemyAge, int dungeonAge);

}  // namespace model::Utils
