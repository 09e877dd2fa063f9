/*
 * Looks up stat rows and turns them into the bonuses of cards, skills, equipment and research.
 * Each item is first reduced to a StatSource, so that one pair of functions serves all three
 * kinds: SumOf adds up the rows from the lowest level to the item's, StepOf takes the row of one
 * level. Research skips that step and sums its own category of rows directly.
 */
#include "model/rules/stats.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "model/record/user_manager.h"

namespace model::Utils {

namespace {

bool IsOfKind(const StatData& row, STAT_CATEGORY category, STAT_TYPE type, RARITY rarity) {
    return row.category == category && row.stat_type == type && row.rarity == rarity;
}

float SumUpTo(STAT_CATEGORY category, STAT_TYPE type, RARITY rarity, int level) {
    // Summed in double and rounded to float once at the end, so that the rounding of each addition
    // does not pile up over the levels.
    double sum = 0.0;
    for (const auto& row : GetStatList(category, type, rarity, level)) sum += row->value;
    return static_cast<float>(sum);
}

// What cards, skills and equipment have in common.
struct StatSource {
    std::vector<STAT_TYPE> types;
    RARITY rarity;
    int level;
    // Scales every value from the stat rows, which the kinds of item share.
    float factor;
};

StatSource SourceOf(const CardData& data, int level) { return {GetCardStatTypes(data), data.rarity, level, 1.0f}; }

StatSource SourceOf(const SkillData& data, int level) {
    return {{data.stat}, data.rarity, level, Const::SKILL_STAT_ADJUST};
}

StatSource SourceOf(const EquipmentData& data, bool isEquipOption, int level) {
    // A piece has two bonuses, each with its own stat and factor. The hero's strength in battle is
    // worked out from the one chosen by true.
    if (isEquipOption) return {{data.equip_stat}, data.rarity, level, Const::EQUIPMENT_ADJUST};
    return {{data.stat}, data.rarity, level, Const::EQUIPMENT_STAT_ADJUST};
}

StatSource SourceOf(const CardData& data) { return SourceOf(data, LevelOf(User().GetCard(data.index))); }

StatSource SourceOf(const SkillData& data) { return SourceOf(data, LevelOf(User().GetSkill(data.index))); }

StatSource SourceOf(const EquipmentData& data, bool isEquipOption) {
    return SourceOf(data, isEquipOption, LevelOf(User().GetEquipment(data.index)));
}

template <class ValueOf>
StatMap MapStats(const StatSource& source, ValueOf valueOf) {
    StatMap stats;
    for (const STAT_TYPE type : source.types) {
        // Emplace leaves the first entry in place and reports a second one. Without the check a
        // repeated stat would silently count once. Only a card can get here with more than one
        // type.
        if (!stats.emplace(type, valueOf(type) * source.factor).second) {
            throw std::invalid_argument(fmt::format("a card names {} twice", EnumName(type)));
        }
    }
    return stats;
}

StatMap SumOf(const StatSource& source) {
    return MapStats(source,
                    [&](STAT_TYPE type) { return SumUpTo(STAT_CATEGORY::DEFAULT, type, source.rarity, source.level); });
}

StatMap StepOf(const StatSource& source, int addLv) {
    // From level 19, an addLv of 1 or 3 both give level 20; at the top, an addLv of 1 gives level
    // 20's own row again.
    const int level = std::min(source.level + addLv, Const::UPGRADE_MAX_LV);
    return MapStats(source, [&](STAT_TYPE type) {
        if (const auto row = GetStatData(STAT_CATEGORY::DEFAULT, type, source.rarity, level)) return row->value;
        throw std::out_of_range(
            fmt::format("StatData has no {} {} of level {}", EnumName(source.rarity), EnumName(type), level));
    });
}

}  // namespace

RowList<StatData> GetStatList(STAT_CATEGORY category, STAT_TYPE type, RARITY rarity, int level) {
    RowList<StatData> rows;
    for (const auto& row : StatDataList()) {
        // Rows come back in table order, which need not be the order of levels.
        if (IsOfKind(*row, category, type, rarity) && row->level <= level) rows.push_back(row);
    }
    return rows;
}

RowPtr<StatData> GetStatData(STAT_CATEGORY category, STAT_TYPE type, RARITY rarity, int level) {
    for (const auto& row : StatDataList()) {
        if (IsOfKind(*row, category, type, rarity) && row->level == level) return row;
    }
    return nullptr;
}

std::vector<STAT_TYPE> GetCardStatTypes(const CardData& data) {
    // The first stat is taken as it is, even NONE; the other two are dropped when NONE. So the
    // list is never empty, and ATK, NONE, HP becomes ATK, HP.
    std::vector<STAT_TYPE> types{data.stat_1};
    for (const STAT_TYPE type : {data.stat_2, data.stat_3}) {
        if (type != STAT_TYPE::NONE) types.push_back(type);
    }
    return types;
}

StatMap GetCardStatSum(const CardData& data) { return SumOf(SourceOf(data)); }

StatMap GetSkillStatSum(const SkillData& data) { return SumOf(SourceOf(data)); }

StatMap GetEquipmentStatSum(const EquipmentData& data, bool isEquipOption) {
    return SumOf(SourceOf(data, isEquipOption));
}

StatMap GetCardStatSum(const CardData& data, int level) { return SumOf(SourceOf(data, level)); }

StatMap GetSkillStatSum(const SkillData& data, int level) { return SumOf(SourceOf(data, level)); }

StatMap GetEquipmentStatSum(const EquipmentData& data, bool isEquipOption, int level) {
    return SumOf(SourceOf(data, isEquipOption, level));
}

StatMap GetCardStat(const CardData& data, int addLv) { return StepOf(SourceOf(data), addLv); }

StatMap GetSkillStat(const SkillData& data, int addLv) { return StepOf(SourceOf(data), addLv); }

StatMap GetEquipmentStat(const EquipmentData& data, bool isEquipOption, int addLv) {
    return StepOf(SourceOf(data, isEquipOption), addLv);
}

float GetResearchStatSum(STAT_TYPE statType, int level) {
    // Research rows are filed under no rarity. A level below that of the first row sums to 0.
    return SumUpTo(STAT_CATEGORY::RESEARCH, statType, RARITY::NONE, level);
}

int GetResearchMaxLevel(STAT_TYPE type) {
    // The number of rows stands for the top level, which holds as long as levels run from 1
    // without gaps or repeats. The table audit checks for both.
    return static_cast<int>(std::ranges::count_if(StatDataList(), [&](const auto& row) {
        return row->category == STAT_CATEGORY::RESEARCH && row->stat_type == type;
    }));
}

}  // namespace model::Utils
