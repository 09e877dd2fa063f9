#pragma once

#include <array>
#include <map>

#include "model/prelude.h"

// The balance numbers that are not in a table. ES3_ENCRYPT_KEY, MAX_SDK_KEY and MAX_SDK_UNIT_ID differ between
// distributions, so they are in platform::Settings.
namespace model::Const {

// Progress
inline constexpr int AGE_MAX_COUNT = 5;
inline constexpr int ENEMY_AGE_MAX_COUNT = 6;
inline constexpr int UPGRADE_STAT_MAX_LV = 3;
inline constexpr int EVOLVE_REWARD = 100;
inline constexpr int RESEARCH_RESET_PRICE = 1000;
inline constexpr int MAX_OFFLINE_REWARD_TIME = 480;  // minutes
inline constexpr int AD_BOOST_TIME = 300;            // seconds

// Summons and items
inline constexpr int AD_SUMMON_LIMIT = 2;
inline constexpr int PULL_COST = 100;
inline constexpr int PULL_MAX_LV = 15;
inline constexpr int UPGRADE_MAX_LV = 20;
inline constexpr float SKILL_STAT_ADJUST = 0.8f;
inline constexpr float EQUIPMENT_STAT_ADJUST = 0.2f;
inline constexpr float EQUIPMENT_ADJUST = 5.0f;
// The spare copies that it takes to reach a level, for levels 1 to UPGRADE_MAX_LV.
extern const std::map<int, int> UPGRADE_COST;

// The chances of COMMON to MYTHIC, by summon level - 1.
using RarityRates = std::array<double, 5>;
extern const std::array<RarityRates, PULL_MAX_LV> PULL_RATE;

// Roulette
inline constexpr int ROULETTE_MAX_FREE_COUNT = 5;
inline constexpr int ROULETTE_FREE_COOLTIME_SEC = 300;
inline constexpr int ROULETTE_AD_COOLTIME_SEC = 600;
inline constexpr int ROULETTE_MAX_BONUS_COUNT = 3;
inline constexpr int ROULETTE_BONUS_REWARD_INDEX = 9000101;
// The reward index of each slot of the wheel.
inline constexpr std::array ROULETTE_REWARD{9000008, 9000007, 9000006, 9000005, 9000004, 9000003, 9000002, 9000001};

// Dungeons
inline constexpr int DUNGEON_MAX_LV = 100;
inline constexpr int DUNGEON_MAX_TICKET_COUNT = 2;
inline constexpr int DUNGEON_START_COST = 2;
inline constexpr float DUNGEON_CPS = 1.0f;
inline constexpr std::array DUNGEON_SUMMON_COST{3, 5, 7};
inline constexpr int DUNGEON_CANDY_START_INDEX = 1001;
inline constexpr int DUNGEON_CANDY_MAX_COUNT = 10;
inline constexpr int DUNGEON_BOSS_START_INDEX = 2001;
inline constexpr int DUNGEON_BOSS_MAX_COUNT = 10;
inline constexpr int DUNGEON_STORY_START_INDEX = 3001;
inline constexpr int DUNGEON_STORY_MAX_COUNT = 5;
inline constexpr int DUNGEON_CANDY_MY_INDEX = 100001;
inline constexpr int DUNGEON_BOSS_MY_INDEX = 200001;
inline constexpr int DUNGEON_STORY_MY_INDEX = 300001;
// By boss level - 1. The entries are rounded, so a row sums to between 0.999 and 1.002.
extern const std::array<RarityRates, DUNGEON_MAX_LV> BOSS_DROP_RATE;

// A feature is open once UserManager::GetMyIndex reaches its level.
inline constexpr int MENU_UPGRADE_OPEN_LV = 0;
inline constexpr int MENU_INVEN_OPEN_LV = 11;
inline constexpr int MENU_STORE_OPEN_LV = 11;
inline constexpr int MENU_DUNGEON_OPEN_LV = 20;
inline constexpr int CARD_OPEN_LV = 11;
inline constexpr int SKILL_OPEN_LV = 13;
inline constexpr int HERO_OPEN_LV = 30;
inline constexpr int RESEARCH_OPEN_LV = 40;
inline constexpr int ROULETTE_OPEN_LV = 12;
inline constexpr int SKILL_SLOT_1_OPEN_LV = 13;
inline constexpr int SKILL_SLOT_2_OPEN_LV = 20;
inline constexpr int SKILL_SLOT_3_OPEN_LV = 30;
inline constexpr int CANDY_DUNGEON_OPEN_LV = 20;
inline constexpr int BOSS_DUNGEON_OPEN_LV = 30;
inline constexpr int STORY_DUNGEON_OPEN_LV = 40;
inline constexpr int QUEST_OPEN_LV = 11;
// The same, by the position of the menu button, inventory tab, skill slot and dungeon entrance.
inline constexpr std::array MENU_OPEN_LVS{MENU_DUNGEON_OPEN_LV, MENU_UPGRADE_OPEN_LV, MENU_INVEN_OPEN_LV,
                                          MENU_STORE_OPEN_LV};
inline constexpr std::array INVEN_TAB_OPEN_LVS{CARD_OPEN_LV, SKILL_OPEN_LV, HERO_OPEN_LV, RESEARCH_OPEN_LV};
inline constexpr std::array SKILL_SLOT_OPEN_LVS{SKILL_SLOT_1_OPEN_LV, SKILL_SLOT_2_OPEN_LV, SKILL_SLOT_3_OPEN_LV};
inline constexpr std::array DUNGEON_OPEN_LVS{CANDY_DUNGEON_OPEN_LV, BOSS_DUNGEON_OPEN_LV, STORY_DUNGEON_OPEN_LV};

// Store categories
inline constexpr int PACKAGE_NORMAL = 1;
inline constexpr int PACKAGE_GEM = 1001;

// Keys in the save
inline constexpr const char* ES3_USER_DATA_KEY = "UserData";
inline constexpr const char* HERO_CAT = "HeroCat";
inline constexpr const char* HERO_HAT = "HeroHat";
inline constexpr const char* HERO_WEAPON = "HeroWeapon";

// The parts and clips of a cat
inline constexpr const char* LEFT_ARM = "ArmLeft";
inline constexpr const char* RIGHT_ARM = "ArmRight";
inline constexpr const char* BODY = "Body";
inline constexpr const char* TAIL = "Tail";
inline constexpr const char* HAT_BACK = "HatBack";
inline constexpr const char* HAT_FRONT = "HatFront";
inline constexpr const char* WEAPON = "Weapon";
inline constexpr const char* BOW_OBJ = "BowObj";
inline constexpr const char* HIT_COLLIDER = "HitCollider";
inline constexpr const char* UNIT_ANIM_DILE_KEY = "Idle";
inline constexpr const char* UNIT_ANIM_MOVE_KEY = "Walk";

// Units on the lane
inline constexpr float BOSS_SCALE = 1.25f;
inline constexpr float UNIT_SCALE = 0.85f;
inline constexpr float UNIT_SPAWN_X = 4.65f;
inline constexpr float UNIT_SPAWN_Y = 0.15f;
inline constexpr int PLAYER_LAYER = 6;
inline constexpr int ENEMY_LAYER = 7;

}  // namespace model::Const
