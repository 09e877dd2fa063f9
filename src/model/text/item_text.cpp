/*
 * Builds the localized texts that describe items, rarities and unlock conditions. The numbers come
 * from the stat functions, ConvertPercent formats them, and Localize puts them into a term whose
 * key is often made from an enum or an index. Cards, skill stats and equipment share StatLine, for
 * which an empty map of gains means that the next level is not shown.
 */
#include "model/text/item_text.h"

#include <fmt/core.h>

#include "model/record/user_manager.h"
#include "model/rules/skills.h"
#include "platform/core/number_format.h"
#include "platform/core/strings.h"
#include "platform/core/terms.h"

namespace model::Utils {

namespace {

std::string StatText(STAT_TYPE type, float value) {
    return Localize("Desc/cs_" + ToLower(EnumName(type)), {{"value", ConvertPercent(value)}});
}

std::string NextValueText(float value) { return Localize("Desc/next_value", {{"next_value", ConvertPercent(value)}}); }

// `next` is empty when the next level is not shown.
std::string StatLine(STAT_TYPE type, const StatMap& sum, const StatMap& next) {
    // Both maps must hold the stat, as `at` throws for a missing one; only the map for the next
    // level may be empty instead.
    const std::string line = StatText(type, sum.at(type));
    return next.empty() ? line : line + " " + NextValueText(next.at(type));
}

// Uses Find rather than Get and checks the position, so a bad index ends in null. GetUnLockDesc
// relies on this to keep from throwing.
RowPtr<AgeData> FindAge(int timeLineIndex, int position) {
    const auto timeLine = TimeLineData::Find(timeLineIndex);
    if (!timeLine || position < 0 || position >= std::ssize(timeLine->ages)) return nullptr;
    return AgeData::Find(timeLine->ages[position]);
}

}  // namespace

std::string ConvertPercent(float val) {
    const double percent = AsWritten(val * 100.0f);
    // Whether to show a decimal is judged on two places: 0.05 gives "5.00" and is shown as 5,
    // while 0.125 gives "12.50" and is shown as 12.5.
    const bool isWhole = FormatFixed(percent, 2).ends_with(".00");
    return FormatGrouped(percent, isWhole ? 0 : 1);
}

std::vector<std::string> GetCardOptionDesc(const CardData& data, bool withNextLv) {
    const StatMap sum = GetCardStatSum(data);
    const StatMap next = withNextLv ? GetCardStat(data, 1) : StatMap();
    std::vector<std::string> lines;
    for (const STAT_TYPE type : GetCardStatTypes(data)) lines.push_back(StatLine(type, sum, next));
    return lines;
}

std::string GetSkillStatDesc(const SkillData& data, bool withNextLv) {
    return StatLine(data.stat, GetSkillStatSum(data), withNextLv ? GetSkillStat(data, 1) : StatMap());
}

std::string GetEquipOptionDesc(const EquipmentData& data, bool isEquipOption, bool withNextLv) {
    const StatMap sum = GetEquipmentStatSum(data, isEquipOption);
    const StatMap next = withNextLv ? GetEquipmentStat(data, isEquipOption, 1) : StatMap();
    // The flag that picks the stat here must be the one passed to the stat functions above, or the
    // maps may lack the stat that is looked up.
    if (!isEquipOption) return StatLine(data.stat, sum, next);
    return Localize("Desc/equip_option", {{"desc", StatLine(data.equip_stat, sum, next)}});
}

std::string GetResearchOptionDesc(int index, RESEARCH_TYPE researchType, STAT_TYPE statType) {
    return StatText(statType, GetResearchStatSum(statType, User().GetResearchLevel(index, researchType)));
}

std::string GetSkillOptionDesc(const SkillData& data) {
    // Only the difference is shown as the gain: values of 0.25 and 0.2 are shown as 5.
    const float increase = GetSkillOptionNextValue(data, true) - GetSkillOptionNextValue(data, false);
    const std::string effect = ConvertPercent(GetSkillOption(data)) + "%" + NextValueText(increase);
    return Localize(fmt::format("Desc/sk_{}", data.index), {{"value_desc", effect}});
}

std::string GetRarityString(RARITY rarity) {
    // The key holds the enum's number, so renumbering RARITY would change the names shown.
    return Localize(fmt::format("Common/rarity_{}", static_cast<int>(rarity)));
}

Color GetRarityColor(RARITY rarity) {
    switch (rarity) {
        case RARITY::RARE: return HexToColor("#90CCA0");
        case RARITY::EPIC: return HexToColor("#90BECC");
        case RARITY::LEGEND: return HexToColor("#C9ACD1");
        case RARITY::MYTHIC: return HexToColor("#F8C55E");
        default: return HexToColor("#C8C4C0");
    }
}

Color HexToColor(std::string_view hex) { return ParseHtmlColor(hex).value_or(BLACK); }

std::string GetUnLockDesc(int checkIndex) {
    const int timeLine = checkIndex / 10;
    if (timeLine >= 2) return Localize("MainScene/cd_17", {{"timeline", std::to_string(timeLine)}});
    const auto age = FindAge(timeLine, checkIndex % 10);
    if (!age) return Localize("MainScene/cd_21");
    return Localize("MainScene/cd_16", {{"name", Localize(fmt::format("Name/an_{}", age->index))}});
}

}  // namespace model::Utils
