/*
 * Walks through the game's tables and reports each fault or needed asset to a TableAuditor,
 * together with the place where it was found. TableWalk reads the tables through GameTables, so
 * AuditTables first swaps the contents to be checked into it and swaps them back at the end. What
 * a fault leads to is the auditor's choice: FirstFault throws and ends the walk, while one that
 * returns lets the walk go on to further faults. Some checks use what earlier ones gathered, so
 * the order of the walk matters.
 */
#include "model/table_audit.h"

#include <fmt/core.h>

#include <algorithm>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <cmath>
#include <map>
#include <set>
#include <tuple>

#include "model/constants.h"
#include "model/rules/battle_keys.h"
#include "model/rules/dungeons.h"
#include "model/rules/rewards.h"
#include "model/rules/skills.h"
#include "model/rules/stats.h"
#include "model/tables/game_tables.h"
#include "model/tables/wave_data.h"
#include "model/text/asset_keys.h"
#include "platform/core/strings.h"
#include "platform/core/type_name.h"
#include "platform/storage/files.h"

namespace model {

namespace {

// An effect_key with this text stands for no effect, and no asset is asked for.
constexpr const char* NOTHING = "N";

// Bounds around the built-in values, with room for balance but none for a slip of the hand. docs/content.md lists
// them, with the built-in values that they were drawn from.
constexpr float MAX_STAT_VALUE = 10.0f;
// A unit's own numbers, before its bonuses: hit points of this size on both sides of a fight would never fall.
constexpr float MAX_UNIT_HP = 10'000.0f;
constexpr float MAX_UNIT_ATTACK = 1'000.0f;
constexpr float MAX_UNIT_ATTACK_TIME = 30.0f;
constexpr float MAX_UNIT_RANGE = 20.0f;
constexpr float MAX_UNIT_SPEED = 20.0f;
constexpr float MAX_SKILL_VALUE = 100.0f;
constexpr float MAX_SKILL_LEVEL_UP = 1.0f;
// Five times this, a dungeon's top level, is still far within what the record counts.
constexpr int MAX_REWARD_AMOUNT = 10'000'000;

// A refusal that FirstFault makes, which no row is to catch.
class Refusal : public TableError {
public:
    using TableError::TableError;
};

template <class E>
std::string Lower(E member) {
    return ToLower(EnumName(member));
}

// Good for one Run: the sets below keep what was seen, so a second Run would report every stat row
// as a repeated level.
class TableWalk {
public:
    explicit TableWalk(TableAuditor& auditor) : _auditor(auditor) {}

    void Run() {
        // Units must come before equipment, which looks up their weapons in _unitWeapons, and Stat
        // before StatLevels, which reads the levels that Stat gathered.
        Each(&TableWalk::TimeLine);
        Each(&TableWalk::Unit);
        Each(&TableWalk::Card);
        Each(&TableWalk::Skill);
        Each(&TableWalk::Equipment);
        Each(&TableWalk::Research);
        Each(&TableWalk::Quest);
        Each(&TableWalk::Reward);
        Each(&TableWalk::Product);
        Each(&TableWalk::Stat);
        // Gaps can only be told once all stat rows are in, so this is a step of its own after
        // them.
        Guarded("StatData", [&] { StatLevels(); });
        for (const DUNGEON_TYPE type : {DUNGEON_TYPE::CANDY, DUNGEON_TYPE::BOSS, DUNGEON_TYPE::STORY}) {
            Guarded(EnumName(type), [&] { Dungeon(type); });
        }
        Guarded("summons", [&] { Summons(); });
        Guarded("roulette", [&] {
            for (const int prize : Const::ROULETTE_REWARD) NeedRow<RewardData>(prize);
            NeedRow<RewardData>(Const::ROULETTE_BONUS_REWARD_INDEX);
        });
    }

private:
    // Each row on its own, so that one fault does not hide the next.
    template <class Row>
    void Each(void (TableWalk::*visit)(const Row&)) {
        const std::string sheet = TypeName(typeid(Row));
        // An empty table is a fault of its own, since the loop below would find nothing wrong with
        // it.
        if (Row::List().empty()) return _auditor.Fault(sheet, "has no rows");
        for (const RowPtr<Row>& row : Row::List()) {
            Guarded(fmt::format("{} row {}", sheet, row->index), [&] {
                // Comes before the visit, whose range checks rely on it.
                Finite(*row);
                (this->*visit)(*row);
            });
        }
    }

    template <class Visit>
    void Guarded(std::string where, Visit visit) {
        // Kept in a member because Need and Fault read it too. A visit may narrow it as it goes,
        // as Dungeon does for each level, and the handler below then reports the narrower place.
        _where = std::move(where);
        try {
            visit();
        } catch (const Refusal&) {
            // Passed on as it is: its text already names the place, and the walk is meant to end
            // with it.
            throw;
        } catch (const std::exception& error) {
            // Anything else thrown by a visit, such as a lookup that fails or a number that cannot
            // be read, becomes a fault of this place. The rest of the visit is skipped, and the
            // walk goes on if the auditor returns.
            _auditor.Fault(_where, error.what());
        }
    }

    // NaN and infinity pass every comparison of a range.
    template <class Row>
    void Finite(const Row& row) {
        // Goes through the public members that Boost.Describe knows of the row and passes over all
        // but the floats. A float field that is not described to Boost is not checked.
        boost::mp11::mp_for_each<boost::describe::describe_members<Row, boost::describe::mod_public>>([&](auto field) {
            if constexpr (std::is_same_v<std::decay_t<decltype(row.*field.pointer)>, float>) {
                if (!std::isfinite(row.*field.pointer)) Fault(fmt::format("{} is not a finite number", field.name));
            }
        });
    }

    // Returns if the auditor does. Code after a call must therefore cope with the faulty value, or
    // return by itself.
    void Fault(const std::string& what) { _auditor.Fault(_where, what); }
    void Require(bool holds, const char* what) {
        if (!holds) Fault(what);
    }
    // Only passes the demand on with the present place; whether the asset exists is for the
    // auditor to find out.
    void Need(AssetKind kind, const std::string& key) { _auditor.Need(kind, key, _where); }
    template <class Row>
    void NeedRow(int index) {
        if (!Row::Find(index)) Fault(fmt::format("needs the {} row {}", TypeName(typeid(Row)), index));
    }

    // NaN was refused on the way in.
    void Within(float value, float low, float high, const char* field) {
        if (value < low || value > high) Fault(fmt::format("has {} {} outside {} to {}", field, value, low, high));
    }

    void TimeLine(const TimeLineData& timeLine) {
        // The ages are looked up by time line + 1.
        const int count = static_cast<int>(TimeLineDataList().size());
        // With 3 rows, an index of 4 means that one of 1 to 3 is lacking, and a lookup by position
        // would miss.
        if (timeLine.index < 1 || timeLine.index > count) {
            Fault(fmt::format("is not numbered within 1 to {}, the number of time lines", count));
        }
        if (timeLine.ages.size() != Const::ENEMY_AGE_MAX_COUNT) {
            Fault(fmt::format("has {} ages, not {}", timeLine.ages.size(), Const::ENEMY_AGE_MAX_COUNT));
        }
        for (const int index : timeLine.ages) {
            const AgeData& age = *AgeData::Get(index);
            OwnSide(age);
            // A time line's ages are fought as normal battles, so the keys are asked for with the
            // default type.
            EnemySide(age, Utils::GetBattleKeys(DUNGEON_TYPE::DEFAULT, age, 0));
            Need(AssetKind::Sprite, fmt::format("age_{}", index));
            Need(AssetKind::Sprite, fmt::format("planet_age_{}", index));
            Need(AssetKind::Term, fmt::format("Name/an_{}", index));
        }
    }

    void Dungeon(DUNGEON_TYPE type) {
        for (int level = 1; level <= Const::DUNGEON_MAX_LV; ++level) {
            // Narrows the place from the dungeon to the level, so that a fault or an exception
            // names the level it came from.
            _where = fmt::format("{} level {}", EnumName(type), level);
            // The level leads to a time line, and the time line to the two ages that meet: the
            // player's and the enemy's.
            const int timeLine = Utils::GetDungeonTimeLineOf(type, level);
            OwnSide(*AgeData::Get(Utils::GetMyDungeonIndex(type, timeLine)));
            const AgeData& enemy = *AgeData::Get(Utils::GetEnemyDungeonIndex(type, timeLine));
            EnemySide(enemy, Utils::GetBattleKeys(type, enemy, Utils::GetDungeonAgeOf(type, level)));
        }
        // The reward template goes through the same checks as a row of the reward table.
        Reward(Utils::GetDungeonRewardTemplate(type));
        for (const char* category : {"Name", "Desc"}) {
            Need(AssetKind::Term, fmt::format("{}/dn_{}", category, static_cast<int>(type) + 1));
        }
    }

    void OwnSide(const AgeData& age) {
        Need(AssetKind::Sprite, age.base_key);
        // If the auditor returns, the units that are listed are still looked up.
        Require(age.units.size() == 3, "has not three units");
        for (const int unit : age.units) NeedRow<UnitData>(unit);
    }

    void EnemySide(const AgeData& age, const Utils::BattleKeys& keys) {
        // Map and music are asked for before the early return below, so they are checked even for
        // an army that was already walked.
        Need(AssetKind::Template, age.map_key);
        Need(AssetKind::Sound, keys.music);
        // The dungeons' levels come back to the same few armies.
        if (!_walkedArmies.emplace(keys.waveKey, age.index).second) return;
        Need(AssetKind::Waves, keys.waveKey);
        const WaveData waves = WaveData::Parse(ReadFile(keys.wavePath));
        Require(waves.GetEnemyCount() > 0, "its waves send no foe");
        // A wave's position past the end of the list makes at() throw: with three units, 3 is the
        // first that does. Guarded turns that into a fault.
        for (int i = 0; i < waves.GetWaveCount(); ++i) NeedRow<UnitData>(age.units.at(waves.GetWave(i).UnitIdx));
    }

    void Unit(const UnitData& unit) {
        // Zero hit points, attack time or speed are refused here, since the ranges below include
        // their lower bound.
        Require(unit.hp > 0 && unit.atk >= 0 && unit.atd > 0 && unit.atr >= 0 && unit.mvs > 0,
                "needs hit points, an attack time and a speed above 0, and no negative attack or range");
        Within(unit.hp, 0, MAX_UNIT_HP, "hp");
        Within(unit.atk, 0, MAX_UNIT_ATTACK, "atk");
        Within(unit.atd, 0, MAX_UNIT_ATTACK_TIME, "atd");
        Within(unit.atr, 0, MAX_UNIT_RANGE, "atr");
        Within(unit.mvs, 0, MAX_UNIT_SPEED, "mvs");
        Need(AssetKind::Template, Utils::GetUnitAddrKey(unit));
        Need(AssetKind::Sound, unit.atk_sfx_key);
        if (unit.effect_key != NOTHING) Need(AssetKind::Template, unit.effect_key);
        // Must come before the next line, which returns for these bosses as well, their ids also
        // starting with "special".
        if (unit.sprite_id.starts_with("special_boss")) Need(AssetKind::Term, "Name/" + unit.sprite_id);
        // Special units need no fur, hat or weapon sprite, and their weapon is not noted for the
        // check of equipment.
        if (unit.sprite_id.starts_with("special")) return;
        for (const std::string& fur : {unit.sprite_id, unit.enemy_sprite_id}) {
            // The number is padded to two digits: "7" asks for Cat_07. An id that does not start
            // with a number makes stoi throw, which Guarded reports.
            Fur(fmt::format("Cat_{:02}", std::stoi(fur)));
        }
        Hat(unit.hat_key);
        Need(AssetKind::Sprite, Utils::GetTypeString(unit) + "." + unit.weapon_key);
        // Noted for Equipment, which accepts a weapon only if a unit carries it.
        _unitWeapons.insert(unit.weapon_key);
    }

    void Fur(const std::string& key) {
        for (const char* part : {Const::BODY, Const::TAIL, Const::LEFT_ARM, Const::RIGHT_ARM}) {
            // The brackets make a std::string of the dot and the key first; two plain character
            // pointers could not be added.
            Need(AssetKind::Sprite, part + ("." + key));
        }
    }

    void Hat(const std::string& key) {
        // The front is needed, while the back is only mentioned: its absence is not put to the
        // auditor as a need.
        Need(AssetKind::Sprite, "HatFront." + key + "_front");
        _auditor.Mention("HatBack." + key + "_back");
    }

    void StatTexts(STAT_TYPE stat) {
        Need(AssetKind::Term, "Desc/cs_" + Lower(stat));
        Need(AssetKind::Term, "Desc/cs_" + Lower(stat) + "_color");
    }

    void ItemStat(STAT_TYPE stat, RARITY rarity) {
        StatTexts(stat);
        // Compares only the number of rows with the top level. That the levels are in range,
        // without repeats or gaps, is left to Stat and StatLevels.
        if (Utils::GetStatList(STAT_CATEGORY::DEFAULT, stat, rarity, Const::UPGRADE_MAX_LV).size() !=
            Const::UPGRADE_MAX_LV) {
            Fault(fmt::format("lacks levels of {}", EnumName(stat)));
        }
    }

    void Card(const CardData& card) {
        Need(AssetKind::Sprite, fmt::format("c_{}", card.index));
        Need(AssetKind::Term, fmt::format("Name/cd_{}", card.index));
        // Taken at the top level rather than the player's, so the outcome does not depend on who
        // is playing. A card that names a stat twice throws here.
        for (const auto& [stat, bonus] : Utils::GetCardStatSum(card, Const::UPGRADE_MAX_LV))
            ItemStat(stat, card.rarity);
    }

    void Skill(const SkillData& skill) {
        Require(skill.range >= 0, "has a negative range");
        Within(skill.value, 0, MAX_SKILL_VALUE, "value");
        Within(skill.lv_up_value, 0, MAX_SKILL_LEVEL_UP, "lv_up_value");
        // A debuff of 1 would take all of a stat away, its hit points too.
        if (skill.type == SKILL_TYPE::DEBUFF && !(Utils::GetSkillOption(skill, Const::UPGRADE_MAX_LV) < 1)) {
            Fault("weakens by all or more at the top level");
        }
        if (skill.effect_key != NOTHING) Need(AssetKind::SkillEffect, skill.effect_key);
        // A skill without a rarity needs no icon, texts or stat levels; its numbers and effect
        // were checked above.
        if (skill.rarity == RARITY::NONE) return;
        Need(AssetKind::Sprite, fmt::format("s_{}", skill.index));
        for (const char* category : {"Name", "Desc"}) {
            Need(AssetKind::Term, fmt::format("{}/sk_{}", category, skill.index));
        }
        Utils::GetSkillStatSum(skill, Const::UPGRADE_MAX_LV);
        ItemStat(skill.stat, skill.rarity);
    }

    void Equipment(const EquipmentData& piece) {
        Need(AssetKind::Term, "Common/" + Lower(piece.equipment_type));
        for (const bool isEquipOption : {false, true}) {
            Utils::GetEquipmentStatSum(piece, isEquipOption, Const::UPGRADE_MAX_LV);
        }
        for (const STAT_TYPE stat : {piece.stat, piece.equip_stat}) ItemStat(stat, piece.rarity);
        // The type decides what a key stands for: a fur of four parts, a hat, or else a single
        // weapon sprite.
        if (piece.equipment_type == EQUIPMENT_TYPE::CAT) return Fur(piece.key);
        if (piece.equipment_type == EQUIPMENT_TYPE::HAT) return Hat(piece.key);
        Need(AssetKind::Sprite, Utils::GetTypeString(piece) + "." + piece.key);
        if (!_unitWeapons.contains(piece.key)) Fault("no unit lends the hero its stats for this weapon");
    }

    void Research(const ResearchData& tier) {
        std::set<STAT_TYPE> named;
        for (const STAT_TYPE stat : {tier.stat_left, tier.stat_center, tier.stat_right}) {
            // An unused branch is passed over before the check for repeats, so several may be
            // NONE.
            if (stat == STAT_TYPE::NONE) continue;
            // As with a card: the branches would add up into one bonus.
            if (!named.insert(stat).second) Fault(fmt::format("names {} twice", EnumName(stat)));
            StatTexts(stat);
            Need(AssetKind::Sprite, "r_" + Lower(stat));
            const int maxLevel = Utils::GetResearchMaxLevel(stat);
            if (maxLevel <= 0) Fault(fmt::format("{} has no research levels", EnumName(stat)));
            Utils::GetResearchStatSum(stat, maxLevel);
        }
    }

    void Quest(const QuestData& quest) {
        Require(quest.goal_count > 0, "has a goal of nothing");
        Need(AssetKind::Term, "Desc/" + Lower(quest.quest_type));
        NeedRow<RewardData>(quest.reward_id);
    }

    void Reward(const RewardData& reward) {
        // Nothing is no reward: "-1 copies" would be shown.
        if (reward.amount < 1 || reward.amount > MAX_REWARD_AMOUNT) {
            Fault(fmt::format("grants an amount of {} outside 1 to {}", reward.amount, MAX_REWARD_AMOUNT));
        }
        // Cards, skills and equipment hold an index in item_id. ItemIndexOf throws for any other
        // text, and Guarded reports it.
        if (reward.item_type == ITEM_TYPE::CARD) NeedRow<CardData>(Utils::ItemIndexOf(reward));
        if (reward.item_type == ITEM_TYPE::SKILL) NeedRow<SkillData>(Utils::ItemIndexOf(reward));
        if (reward.item_type == ITEM_TYPE::EQUIPMENT) NeedRow<EquipmentData>(Utils::ItemIndexOf(reward));
        // Here item_id is itself the key of a sprite, not an index.
        if (reward.item_type == ITEM_TYPE::OTHER) Need(AssetKind::Sprite, reward.item_id);
    }

    void Product(const StoreData& product) {
        // A limit of 0 is allowed, as it means no limit to GetLeftBuyCnt.
        Require(product.time_line >= 0 && product.age >= 0 && product.purchase_limit >= 0,
                "has a negative time line, age or limit");
        Need(AssetKind::Term, fmt::format("Store/p_{}", product.index));
        Need(AssetKind::Template, fmt::format("package_{}", product.index));
        for (const int reward : product.reward_list) NeedRow<RewardData>(reward);
        if (product.category == Const::PACKAGE_NORMAL) {
            // The key is the number of rewards, so the asset lookup decides whether a package can
            // show that many.
            Need(AssetKind::PackageRewards, std::to_string(product.reward_list.size()));
        }
        const bool renews = product.reset_type != RESET_TYPE::NONE && product.reset_type != RESET_TYPE::NEVER;
        // Limits count all purchases ever, so a higher one would not renew in full.
        Require(!renews || product.purchase_limit == 1, "renews, but has a limit other than 1");
    }

    void Stat(const StatData& row) {
        Require(row.level >= 1 && row.level <= Const::UPGRADE_MAX_LV, "has a level outside 1 to 20");
        // A negative bonus would take coins away with every win.
        Within(row.value, 0, MAX_STAT_VALUE, "value");
        // The set of a kind is made at its first row; insert then tells whether the level was
        // there before. StatLevels reads these sets later.
        if (!_statLevels[{row.category, row.rarity, row.stat_type}].insert(row.level).second) {
            Fault(
                fmt::format("is a second level {} of {} {}", row.level, EnumName(row.rarity), EnumName(row.stat_type)));
        }
    }

    // An item's bonus climbs through every level to 20, a research branch's through as many as it has.
    void StatLevels() {
        for (const auto& [kind, levels] : _statLevels) {
            const auto& [category, rarity, stat] = kind;
            // For research the number of levels is the top: levels 1, 2 and 4 make a top of 3, and
            // 3 is reported as lacking.
            const int top =
                category == STAT_CATEGORY::DEFAULT ? Const::UPGRADE_MAX_LV : static_cast<int>(levels.size());
            for (int level = 1; level <= top; ++level) {
                if (!levels.contains(level)) {
                    Fault(fmt::format("lacks level {} of {} {} {}", level, EnumName(category), EnumName(rarity),
                                      EnumName(stat)));
                }
            }
        }
    }

    void Summons() {
        for (int number = 1; number <= static_cast<int>(RARITY::MYTHIC); ++number) {
            _where = fmt::format("rarity {}", number);
            const auto hasOne = [&](const auto& rows) {
                // Every rarity from 1 to MYTHIC needs one of each kind, so that a summon of that
                // rarity has something to give.
                return std::ranges::any_of(rows, [&](auto& row) { return row->rarity == RARITY{number}; });
            };
            // GetSkillList leaves out the enemies' skills, so one of those does not count as a
            // skill to summon.
            Require(hasOne(CardDataList()) && hasOne(Utils::GetSkillList()) && hasOne(EquipmentDataList()),
                    "lacks a card, a skill or a piece of equipment to summon");
            Need(AssetKind::Term, fmt::format("Common/rarity_{}", number));
            Need(AssetKind::Sprite, fmt::format("card_frame_cost_{}", number));
        }
        for (const char* kind : {"card", "skill"}) {
            for (const char* reveal : {"unique", "baisc"}) {
                Need(AssetKind::Sound, fmt::format("sfx_{}_gacha_{}", kind, reveal));
            }
        }
    }

    TableAuditor& _auditor;
    // The place that faults and needs are reported under, set by Guarded before each visit.
    std::string _where;
    std::set<std::string> _unitWeapons;
    // Pairs of a wave key and an age's index, shared by the time lines and the dungeons.
    std::set<std::pair<std::string, int>> _walkedArmies;
    std::map<std::tuple<STAT_CATEGORY, RARITY, STAT_TYPE>, std::set<int>> _statLevels;
};

// Stops at the first fault, which is all that a refusal needs to say.
class FirstFault : public TableAuditor {
public:
    // Keeps a reference, so the lookup must outlive the auditor.
    explicit FirstFault(const AssetLookup& hasAsset) : _hasAsset(hasAsset) {}

    void Need(AssetKind kind, const std::string& key, const std::string& where) override {
        if (_hasAsset(kind, key)) return;
        // Fault throws, so no else is needed: at most one of these messages is made, and the last
        // serves the other kinds.
        if (kind == AssetKind::SkillEffect) Fault(where, fmt::format("\"{}\" is no template of a skill", key));
        if (kind == AssetKind::PackageRewards)
            Fault(where, fmt::format("lists {} rewards, more than a package shows", key));
        Fault(where, fmt::format("\"{}\" is no asset of the game", key));
    }
    void Fault(const std::string& where, const std::string& what) override {
        throw Refusal(fmt::format("{}: {}", where, what));
    }

private:
    const AssetLookup& _hasAsset;
};

// These tables, in place of those in use while it lives.
class StandIn {
public:
    // The constructor and destructor make the same swap, so the second undoes the first. A copy
    // would swap once more when it is destroyed and leave the wrong tables in use, hence no
    // copying.
    explicit StandIn(AllContents& contents) : _contents(contents) { GameTables::Instance().Swap(_contents); }
    StandIn(const StandIn&) = delete;
    StandIn& operator=(const StandIn&) = delete;
    ~StandIn() { GameTables::Instance().Swap(_contents); }

private:
    AllContents& _contents;
};

}  // namespace

// Checks whatever tables are in use at the moment, without a swap.
void WalkTables(TableAuditor& auditor) { TableWalk(auditor).Run(); }

void AuditTables(AllContents& contents, const AssetLookup& hasAsset) {
    // Must be in place before the walk, which reads the tables through GameTables. Its destructor
    // also runs when a refusal is thrown, so both sets of tables are back where they were when the
    // caller sees it. Until then, whoever reads the tables gets the ones under audit.
    const StandIn tables(contents);
    FirstFault auditor(hasAsset);
    WalkTables(auditor);
}

}  // namespace model
