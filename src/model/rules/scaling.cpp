/*
 * Turns time line, age and the player's bonuses into strength factors for units and hit points for
 * towers. In normal battles an age multiplies strength by 3; in dungeons it adds a tenth, and the
 * power is taken of the time line. The player's side reads its bonuses at each call, so results
 * follow the record.
 */
#include "model/rules/scaling.h"

#include <cmath>

#include "model/record/user_manager.h"

namespace model::Utils {

namespace {

constexpr float HERO_BONUS = 0.3f;

LargeNumber AgeStrength(int age) { return powf(3.0f, age); }

LargeNumber DungeonStrength(float growth, int timeLine, int age) {
    return LargeNumber(powf(growth, timeLine)) * (age * 0.1f + 1.0f);
}

// Bonuses add up before they multiply: a stat bonus of 0.5, the hero's 0.3 and 0.2 from a worn
// piece make 2.0 times the age's strength. A worn index without a row adds nothing.
LargeNumber MyStrength(STAT_TYPE stat, int age, bool isHero) {
    float multiplier = UserManager::Instance().GetStatMultiplier(stat) + 1.0f;
    if (isHero) {
        multiplier += HERO_BONUS;
        for (const auto& [slot, index] : User().GetHeroCatEquipments()) {
            if (const auto worn = EquipmentData::Find(index)) {
                multiplier += StatOrZero(GetEquipmentStatSum(*worn, true), stat);
            }
        }
    }
    return AgeStrength(age) * multiplier;
}

}  // namespace

LargeNumber GetEnemyAtkMultiplier(int timeLine, int age) { return AgeStrength(age) * GetTimeLineDifficulty(timeLine); }

LargeNumber GetEnemyHpMultiplier(int timeLine, int age) { return GetEnemyAtkMultiplier(timeLine, age); }

LargeNumber GetDungeonEnemyAtkMultiplier(DUNGEON_TYPE dungeonType, int timeLine, int age) {
    return DungeonStrength(dungeonType == DUNGEON_TYPE::BOSS ? 1.5f : 3.0f, timeLine, age);
}

LargeNumber GetDungeonEnemyHpMultiplier(DUNGEON_TYPE dungeonType, int timeLine, int age) {
    return DungeonStrength(dungeonType == DUNGEON_TYPE::BOSS ? 2.0f : 3.0f, timeLine, age);
}

LargeNumber GetEnemyBaseHp(int timeLine, int age) {
    if (timeLine == 0) return (100 * age + 200) * AgeStrength(age);
    return 500 * AgeStrength(age) * GetTimeLineDifficulty(timeLine);
}

LargeNumber GetMyAtkMultiPlier(int age, bool isHero) { return MyStrength(STAT_TYPE::ATK, age, isHero); }

LargeNumber GetMyHpMultiPlier(int age, bool isHero) { return MyStrength(STAT_TYPE::HP, age, isHero); }

LargeNumber GetMyBaseHpMultiPlier() {
    return LargeNumber(1) + UserManager::Instance().GetStatMultiplier(STAT_TYPE::BASE_HP);
}

LargeNumber GetMyBaseHp(int level, int age) {
    if (age != 0) return 2 * AgeStrength(age) * powf(1.15f, level);
    // Level 0 is caught here because the formula below would give 2.3 for it, not 2.
    if (level <= 0) return 2;
    return LargeNumber(2) * powf(1.115f, level) * 1.15f + level * 0.515f;
}

}  // namespace model::Utils
