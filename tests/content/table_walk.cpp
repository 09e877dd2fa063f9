#include <fmt/core.h>
#include <gtest/gtest.h>

#include "content/asset_ledger.h"
#include "model/constants.h"
#include "model/record/user_manager.h"
#include "model/rules/dungeons.h"
#include "model/rules/skills.h"
#include "model/tables/wave_data.h"
#include "model/text/asset_keys.h"
#include "model/text/item_text.h"
#include "platform/core/strings.h"
#include "platform/storage/asset_folder.h"
#include "platform/storage/files.h"

using namespace model;

namespace {

constexpr const char* NOTHING = "N";

template <class E>
std::string Lower(E member) {
    return ToLower(EnumName(member));
}

class TableWalk {
public:
    explicit TableWalk(AssetLedger& ledger) : _ledger(ledger) {}

    void Run() {
        Each(TimeLineDataList(), "TimeLineData", &TableWalk::TimeLine);
        Each(UnitDataList(), "UnitData", &TableWalk::Unit);
        Each(CardDataList(), "CardData", &TableWalk::Card);
        Each(SkillDataList(), "SkillData", &TableWalk::Skill);
        Each(EquipmentDataList(), "EquipmentData", &TableWalk::Equipment);
        Each(ResearchDataList(), "ResearchData", &TableWalk::Research);
        Each(QuestDataList(), "QuestData", &TableWalk::Quest);
        Each(RewardDataList(), "RewardData", &TableWalk::Reward);
        Each(StoreDataList(), "StoreData", &TableWalk::Product);
        for (const DUNGEON_TYPE type : {DUNGEON_TYPE::CANDY, DUNGEON_TYPE::BOSS, DUNGEON_TYPE::STORY}) Dungeon(type);
        Summons();
        for (const int prize : Const::ROULETTE_REWARD) NeedRow<RewardData>(prize);
        NeedRow<RewardData>(Const::ROULETTE_BONUS_REWARD_INDEX);
    }

private:
    template <class Row>
    void Each(const RowList<Row>& rows, const char* sheet, void (TableWalk::*visit)(const Row&)) {
        for (const RowPtr<Row>& row : rows) {
            _where = fmt::format("{} row {}", sheet, row->index);
            (this->*visit)(*row);
        }
    }
    void Need(Kind kind, const std::string& key) { _ledger.Need(kind, key, _where); }
    template <class Row>
    void NeedRow(int index) {
        EXPECT_TRUE(Row::Find(index)) << _where << " needs the row " << index;
    }

    void TimeLine(const TimeLineData& timeLine) {
        EXPECT_EQ(timeLine.ages.size(), Const::ENEMY_AGE_MAX_COUNT) << _where;
        for (const int index : timeLine.ages) {
            const AgeData& age = *AgeData::Get(index);
            OwnSide(age);
            EnemySide(age, age.wave_key, age.bgm_key);
            Need(Kind::Sprite, fmt::format("age_{}", index));
            Need(Kind::Sprite, fmt::format("planet_age_{}", index));
            Need(Kind::Term, fmt::format("Name/an_{}", index));
        }
    }

    void Dungeon(DUNGEON_TYPE type) {
        for (int level = 1; level <= Const::DUNGEON_MAX_LV; ++level) {
            _where = fmt::format("{} level {}", EnumName(type), level);
            User().SetDungeonLevel(type, level);
            OwnSide(*AgeData::Get(Utils::GetMyDungeonIndex(type)));
            const AgeData& enemy = *AgeData::Get(Utils::GetEnemyDungeonIndex(type));
            EnemySide(enemy, Replace(enemy.wave_key, "{index}", std::to_string(User().GetMyDungeonAge(type))),
                      type == DUNGEON_TYPE::STORY ? enemy.map_key.substr(enemy.map_key.rfind('_') + 1) : Lower(type));
            Reward(Utils::GetDungeonReward(type, level));
        }
        for (const char* category : {"Name", "Desc"}) {
            Need(Kind::Term, fmt::format("{}/dn_{}", category, static_cast<int>(type) + 1));
        }
    }

    void OwnSide(const AgeData& age) {
        Need(Kind::Sprite, age.base_key);
        EXPECT_EQ(age.units.size(), 3) << _where;
        for (const int unit : age.units) NeedRow<UnitData>(unit);
    }

    void EnemySide(const AgeData& age, const std::string& waveKey, const std::string& music) {
        Need(Kind::Template, age.map_key);
        Need(Kind::Sound, "bgm_map_" + music);
        Need(Kind::Waves, waveKey);
        const WaveData waves = WaveData::Parse(ReadFile(AssetFolder::Path() / "waves" / (waveKey + ".csv")));
        EXPECT_GT(waves.GetEnemyCount(), 0) << waveKey;
        for (int i = 0; i < waves.GetWaveCount(); ++i) NeedRow<UnitData>(age.units.at(waves.GetWave(i).UnitIdx));
    }

    void Unit(const UnitData& unit) {
        Need(Kind::Template, Utils::GetUnitAddrKey(unit));
        Need(Kind::Sound, unit.atk_sfx_key);
        if (unit.effect_key != NOTHING) Need(Kind::Template, unit.effect_key);
        if (unit.sprite_id.starts_with("special_boss")) Need(Kind::Term, "Name/" + unit.sprite_id);
        if (unit.sprite_id.starts_with("special")) return;
        for (const std::string& fur : {unit.sprite_id, unit.enemy_sprite_id})
            Fur(fmt::format("Cat_{:02}", std::stoi(fur)));
        Hat(unit.hat_key);
        Need(Kind::Sprite, Utils::GetTypeString(unit) + "." + unit.weapon_key);
        _unitWeapons.insert(unit.weapon_key);
    }

    void Fur(const std::string& key) {
        for (const char* part : {Const::BODY, Const::TAIL, Const::LEFT_ARM, Const::RIGHT_ARM}) {
            Need(Kind::Sprite, part + ("." + key));
        }
    }

    void Hat(const std::string& key) {
        Need(Kind::Sprite, "HatFront." + key + "_front");
        _ledger.Mention("HatBack." + key + "_back");
    }

    void Stat(STAT_TYPE stat) {
        Need(Kind::Term, "Desc/cs_" + Lower(stat));
        Need(Kind::Term, "Desc/cs_" + Lower(stat) + "_color");
    }

    void ItemStat(STAT_TYPE stat, RARITY rarity) {
        Stat(stat);
        EXPECT_EQ(Utils::GetStatList(STAT_CATEGORY::DEFAULT, stat, rarity, Const::UPGRADE_MAX_LV).size(),
                  Const::UPGRADE_MAX_LV)
            << _where << " lacks levels of " << EnumName(stat);
    }

    void Card(const CardData& card) {
        Need(Kind::Sprite, fmt::format("c_{}", card.index));
        Need(Kind::Term, fmt::format("Name/cd_{}", card.index));
        for (const auto& [stat, bonus] : Utils::GetCardStatSum(card)) ItemStat(stat, card.rarity);
    }

    void Skill(const SkillData& skill) {
        if (skill.effect_key != NOTHING) Need(Kind::Template, skill.effect_key);
        if (skill.rarity == RARITY::NONE) return;
        Need(Kind::Sprite, fmt::format("s_{}", skill.index));
        for (const char* category : {"Name", "Desc"}) Need(Kind::Term, fmt::format("{}/sk_{}", category, skill.index));
        ItemStat(skill.stat, skill.rarity);
    }

    void Equipment(const EquipmentData& piece) {
        Need(Kind::Term, "Common/" + Lower(piece.equipment_type));
        for (const STAT_TYPE stat : {piece.stat, piece.equip_stat}) ItemStat(stat, piece.rarity);
        if (piece.equipment_type == EQUIPMENT_TYPE::CAT) return Fur(piece.key);
        if (piece.equipment_type == EQUIPMENT_TYPE::HAT) return Hat(piece.key);
        Need(Kind::Sprite, Utils::GetTypeString(piece) + "." + piece.key);
        EXPECT_TRUE(_unitWeapons.contains(piece.key)) << _where << ": no unit lends the hero its stats for this weapon";
    }

    void Research(const ResearchData& tier) {
        for (const STAT_TYPE stat : {tier.stat_left, tier.stat_center, tier.stat_right}) {
            if (stat == STAT_TYPE::NONE) continue;
            Stat(stat);
            Need(Kind::Sprite, "r_" + Lower(stat));
            EXPECT_GT(Utils::GetResearchMaxLevel(stat), 0) << _where;
        }
    }

    void Quest(const QuestData& quest) {
        Need(Kind::Term, "Desc/" + Lower(quest.quest_type));
        NeedRow<RewardData>(quest.reward_id);
    }

    void Reward(const RewardData& reward) {
        if (reward.item_type == ITEM_TYPE::CARD) NeedRow<CardData>(std::stoi(reward.item_id));
        if (reward.item_type == ITEM_TYPE::SKILL) NeedRow<SkillData>(std::stoi(reward.item_id));
        if (reward.item_type == ITEM_TYPE::EQUIPMENT) NeedRow<EquipmentData>(std::stoi(reward.item_id));
        if (reward.item_type == ITEM_TYPE::OTHER) Need(Kind::Sprite, reward.item_id);
    }

    void Product(const StoreData& product) {
        Need(Kind::Term, fmt::format("Store/p_{}", product.index));
        Need(Kind::Template, fmt::format("package_{}", product.index));
        for (const int reward : product.reward_list) NeedRow<RewardData>(reward);
        const bool renews = product.reset_type != RESET_TYPE::NONE && product.reset_type != RESET_TYPE::NEVER;
        // Limits count all purchases ever, so a higher one would not renew in full.
        EXPECT_TRUE(!renews || product.purchase_limit == 1) << _where;
    }

    void Summons() {
        for (int number = 1; number <= static_cast<int>(RARITY::MYTHIC); ++number) {
            _where = fmt::format("rarity {}", number);
            const auto hasOne = [&](const auto& rows) {
                return std::any_of(rows.begin(), rows.end(), [&](auto& row) { return row->rarity == RARITY{number}; });
            };
            EXPECT_TRUE(hasOne(CardDataList()) && hasOne(Utils::GetSkillList()) && hasOne(EquipmentDataList()))
                << _where;
            Need(Kind::Term, fmt::format("Common/rarity_{}", number));
            Need(Kind::Sprite, fmt::format("card_frame_cost_{}", number));
        }
        for (const char* kind : {"card", "skill"}) {
            for (const char* reveal : {"unique", "baisc"})
                Need(Kind::Sound, fmt::format("sfx_{}_gacha_{}", kind, reveal));
        }
    }

    AssetLedger& _ledger;
    std::string _where;
    std::set<std::string> _unitWeapons;
};

}  // namespace

void WalkTables(AssetLedger& ledger) { TableWalk(ledger).Run(); }
