#pragma once

#include <boost/describe/class.hpp>
#include <string>
#include <vector>

#include "model/enums.h"
#include "model/tables/table.h"

// The rows of the eleven tables. A sheet's columns fill the described fields, in order.
namespace model {

// One army: its units by position, its waves and its looks.
struct AgeData : Table<AgeData> {
    int index = 0;
    std::vector<int> units;
    std::string wave_key;
    std::string base_key;
    std::string bgm_key;
    std::string map_key;
};
BOOST_DESCRIBE_STRUCT(AgeData, (), (index, units, wave_key, base_key, bgm_key, map_key))
inline constexpr auto& AgeDataList = AgeData::List;
inline constexpr auto& AgeDataMap = AgeData::Map;

// A card with fewer than three stats has NONE for the rest.
struct CardData : Table<CardData> {
    int index = 0;
    RARITY rarity{};
    STAT_TYPE stat_1{};
    STAT_TYPE stat_2{};
    STAT_TYPE stat_3{};
};
BOOST_DESCRIBE_STRUCT(CardData, (), (index, rarity, stat_1, stat_2, stat_3))
inline constexpr auto& CardDataList = CardData::List;
inline constexpr auto& CardDataMap = CardData::Map;

// A piece gives `stat` while it is owned, and `equip_stat` to the hero while it is worn.
struct EquipmentData : Table<EquipmentData> {
    int index = 0;
    std::string key;
    EQUIPMENT_TYPE equipment_type{};
    RARITY rarity{};
    STAT_TYPE equip_stat{};
    STAT_TYPE stat{};
};
BOOST_DESCRIBE_STRUCT(EquipmentData, (), (index, key, equipment_type, rarity, equip_stat, stat))
inline constexpr auto& EquipmentDataList = EquipmentData::List;
inline constexpr auto& EquipmentDataMap = EquipmentData::Map;

// One step of the daily chain.
struct QuestData : Table<QuestData> {
    int index = 0;
    QUEST_TYPE quest_type{};
    int goal_count = 0;
    int reward_id = 0;
};
BOOST_DESCRIBE_STRUCT(QuestData, (), (index, quest_type, goal_count, reward_id))
inline constexpr auto& QuestDataList = QuestData::List;
inline constexpr auto& QuestDataMap = QuestData::Map;

// The stats of three branches.
struct ResearchData : Table<ResearchData> {
    int index = 0;
    STAT_TYPE stat_left{};
    STAT_TYPE stat_center{};
    STAT_TYPE stat_right{};

    STAT_TYPE StatOf(RESEARCH_TYPE branch) const {
        if (branch == RESEARCH_TYPE::LEFT) return stat_left;
        return branch == RESEARCH_TYPE::CENTER ? stat_center : stat_right;
    }
};
BOOST_DESCRIBE_STRUCT(ResearchData, (), (index, stat_left, stat_center, stat_right))
inline constexpr auto& ResearchDataList = ResearchData::List;
inline constexpr auto& ResearchDataMap = ResearchData::Map;

// `item_id` is a card's, skill's or piece's index, or the name of a special item.
struct RewardData : Table<RewardData> {
    int index = 0;
    ITEM_TYPE item_type{};
    std::string item_id;
    int amount = 0;
};
BOOST_DESCRIBE_STRUCT(RewardData, (), (index, item_type, item_id, amount))
inline constexpr auto& RewardDataList = RewardData::List;
inline constexpr auto& RewardDataMap = RewardData::Map;

// `value` is the strength of the effect at level 1; `stat` is given while the skill is owned.
struct SkillData : Table<SkillData> {
    int index = 0;
    RARITY rarity{};
    SKILL_TYPE type{};
    std::string effect_key;
    float range = 0.0f;
    float value = 0.0f;
    float lv_up_value = 0.0f;
    STAT_TYPE stat{};
};
BOOST_DESCRIBE_STRUCT(SkillData, (), (index, rarity, type, effect_key, range, value, lv_up_value, stat))
inline constexpr auto& SkillDataList = SkillData::List;
inline constexpr auto& SkillDataMap = SkillData::Map;

// What one level adds to a bonus.
struct StatData : Table<StatData> {
    int index = 0;
    int level = 0;
    STAT_CATEGORY category{};
    RARITY rarity{};
    STAT_TYPE stat_type{};
    float value = 0.0f;
};
BOOST_DESCRIBE_STRUCT(StatData, (), (index, level, category, rarity, stat_type, value))
inline constexpr auto& StatDataList = StatData::List;
inline constexpr auto& StatDataMap = StatData::Map;

// A product, offered from `time_line` and `age` on. A `purchase_limit` of 0 is no limit.
struct StoreData : Table<StoreData> {
    int index = 0;
    int category = 0;
    std::vector<int> reward_list;
    int time_line = 0;
    int age = 0;
    int purchase_limit = 0;
    RESET_TYPE reset_type{};
    PRICE_TYPE price_type{};
    std::string aos_sku;
    std::string ios_sku;
    std::string bonus;
    std::string etc;
    bool enable = false;
};
BOOST_DESCRIBE_STRUCT(StoreData, (),
                      (index, category, reward_list, time_line, age, purchase_limit, reset_type, price_type, aos_sku,
                       ios_sku, bonus, etc, enable))
inline constexpr auto& StoreDataList = StoreData::List;
inline constexpr auto& StoreDataMap = StoreData::Map;

// The indexes of its ages, in order.
struct TimeLineData : Table<TimeLineData> {
    int index = 0;
    std::vector<int> ages;
};
BOOST_DESCRIBE_STRUCT(TimeLineData, (), (index, ages))
inline constexpr auto& TimeLineDataList = TimeLineData::List;
inline constexpr auto& TimeLineDataMap = TimeLineData::Map;

// `atd` is the attack time, `atr` the attack range and `mvs` the move speed.
struct UnitData : Table<UnitData> {
    int index = 0;
    ATTACK_TYPE atk_type{};
    float hp = 0.0f;
    float atk = 0.0f;
    float atd = 0.0f;
    float atr = 0.0f;
    float mvs = 0.0f;
    std::string sprite_id;
    std::string enemy_sprite_id;
    std::string hat_key;
    std::string weapon_key;
    std::string atk_sfx_key;
    std::string effect_key;
};
BOOST_DESCRIBE_STRUCT(UnitData, (),
                      (index, atk_type, hp, atk, atd, atr, mvs, sprite_id, enemy_sprite_id, hat_key, weapon_key,
                       atk_sfx_key, effect_key))
inline constexpr auto& UnitDataList = UnitData::List;
inline constexpr auto& UnitDataMap = UnitData::Map;

// In the order in which they load.
template <template <class...> class List>
using AllTables = List<AgeData, CardData, EquipmentData, QuestData, ResearchData, RewardData, SkillData, StatData,
                       StoreData, TimeLineData, UnitData>;

}  // namespace model
