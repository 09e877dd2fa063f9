/*
 * Checks the bonuses that cards, skills, equipment and research give, and the texts that describe
 * them, against small tables written by hand. The tables hold round fractions, so each expected
 * number can be worked out from the rows in the BonusesTest constructor. Sums for one item are
 * computed on request, while the totals in the multipliers come from a launch or a refresh.
 * ItemTextTest builds on the same rows and adds a file of terms, so its percentages are these sums
 * times 100.
 */
#include "model/rules/prices.h"
#include "model/rules/scaling.h"
#include "model/rules/skills.h"
#include "model/rules/summon_costs.h"
#include "model/text/item_text.h"
#include "model_fixture.h"
#include "platform/core/terms.h"

using namespace model::Utils;
using testing::ElementsAre;
using testing::FloatEq;
using testing::Pair;

namespace {

using enum STAT_TYPE;
// RARITY is not opened with using enum as STAT_TYPE is, because both have a NONE and the names
// would clash.
constexpr auto RARE = RARITY::RARE;

class BonusesTest : public ModelFixture {
protected:
    // Each list holds one stat's gain per level, from level 1 up. The item members are declared
    // further down but are initialised before this body runs, so the rows can be built from them.
    BonusesTest() {
        AddStatRows(ATK, RARE, {0.01f, 0.02f, 0.03f});
        AddStatRows(ATK, RARITY::EPIC, {0.5f});
        AddStatRows(HP, RARE, std::vector(20, 0.125f));
        AddStatRows(COIN, RARITY::NONE, {0.25f, 0.25f, 0.25f});
        AddStatRows(CPS, RARITY::NONE, {1.0f});
        SetRows<CardData>({card, {{}, 2, RARITY::EPIC, ATK}});
        SetRows<SkillData>({skill, {.index = 10001}});
        SetRows<EquipmentData>({hat});
        SetRows<ResearchData>({{{}, 1, CPS, COIN, HP}});
    }

    // The empty stat in the middle checks that a gap is skipped and the stat after it still
    // counts.
    const CardData card{{}, 1, RARE, ATK, NONE, HP};
    const SkillData skill{.index = 1, .rarity = RARE, .value = 0.5f, .lv_up_value = 0.1f, .stat = ATK};
    const EquipmentData hat{{}, 1, "hat", EQUIPMENT_TYPE::HAT, RARE, HP, ATK};
};

TEST_F(BonusesTest, AnItemGivesTheSumOfItsLevels) {
    // Level 2 sums 0.01 + 0.02 = 0.03. Level 5 is past the three attack rows, so attack stops at
    // 0.06 while health, with twenty rows, goes on to 5 * 0.125.
    for (const auto& [level, attack] : {std::pair(2, 0.03f), {5, 0.06f}}) {
        User()._cardList = {{1, level}};
        EXPECT_THAT(GetCardStatSum(card), ElementsAre(Pair(ATK, FloatEq(attack)), Pair(HP, level * 0.125f)));
    }
    // An item that is not owned counts as level 1. Of the rare attack row's 0.01 a skill gives 0.8
    // and an owned hat 0.2; a worn hat gives five times its health row, 5 * 0.125 = 0.625.
    EXPECT_THAT(GetSkillStatSum(skill), ElementsAre(Pair(ATK, FloatEq(0.008f))));
    EXPECT_THAT(GetEquipmentStatSum(hat, false), ElementsAre(Pair(ATK, FloatEq(0.002f))));
    EXPECT_THAT(GetEquipmentStatSum(hat, true), ElementsAre(Pair(HP, 0.625f)));
    // Research uses the rows without a rarity: coins have three of them, and attack has none.
    EXPECT_EQ(GetResearchMaxLevel(COIN), 3);
    EXPECT_EQ(GetResearchMaxLevel(ATK), 0);
    EXPECT_THROW(GetCardStatSum({{}, 3, RARE, ATK, ATK}), std::invalid_argument);
    EXPECT_THROW(GetCardStat(card, 1), std::out_of_range);
}

TEST_F(BonusesTest, BonusesCountFromLaunch) {
    User().AddCard({1, 2});
    User().AddSkill(1, 1);
    User().AddEquipment(1, 1);
    User()._researchList = {{1, {{RESEARCH_TYPE::LEFT, 0}, {RESEARCH_TYPE::CENTER, 2}}}};
    User().SetAtkLevel(5);
    EXPECT_FLOAT_EQ(manager->GetStatMultiplier(ATK), 0.3f) << "nothing has been refreshed yet";

    manager->Save();
    Relaunch();
    // The cards bring 0.5 for the epic one and 0.01 for the rare one, both at level 1; the skill
    // and the hat add their shares. The 0.3 was there before any item counted.
    EXPECT_FLOAT_EQ(manager->GetStatMultiplier(ATK), 0.51f + 0.008f + 0.002f + 0.3f);
    // Two coin levels make 2 * 0.25, and the left branch at level 0 leaves no entry at all.
    EXPECT_THAT(manager->_researchStatMap, ElementsAre(Pair(COIN, 0.5f)));
    EXPECT_EQ(GetCoinPerEnemyKill(0, 0), 18);
    EXPECT_EQ(GetCoinsPerBaseHit(10, 0, 0), 15);

    User().ResearchLvUp(1, RESEARCH_TYPE::LEFT);
    manager->RefreshResearchStat();
    EXPECT_EQ(GetCostPerSec(0), 0.36f);
}

TEST_F(BonusesTest, WhatHasNoRowStaysOwnedAndGivesNothing) {
    User().AddCard({99, 2});
    User().AddSkill(99, 1);
    User().AddEquipment(99, 1);
    User().EquipHeroCat({.index = 99});
    User().ResearchLvUp(99, RESEARCH_TYPE::LEFT);
    manager->Save();
    Relaunch();

    EXPECT_TRUE(User().HasCard(99) && User().HasSkill(99) && User().HasEquipment(99) && User().GetResearch(99));
    // Card 2 has a row and gives its 0.5 on top of 1; everything numbered 99 adds nothing.
    EXPECT_EQ(GetMyAtkMultiPlier(0, true), 1.5f + 0.3f);
}

TEST_F(BonusesTest, OnlyTheHeroGainsFromWhatItWears) {
    User().EquipHeroCat(hat);
    EXPECT_EQ(GetMyHpMultiPlier(2, false), 9);
    // For the hero, 1 + 0.3 + 0.625 from the hat makes 1.925. The hat is worn but not in the owned
    // list, so attack below stays at 1.3.
    EXPECT_FLOAT_EQ(GetMyHpMultiPlier(2, true).ToDouble(), 9 * 1.925f);
    EXPECT_FLOAT_EQ(GetMyAtkMultiPlier(2, true).ToDouble(), 9 * 1.3f);
}

class ItemTextTest : public BonusesTest {
protected:
    // Returns the folder it was given, so that the file is written before Terms is constructed
    // from the path.
    static std::filesystem::path WriteTerms(const std::filesystem::path& folder) {
        WriteFileAtomically(folder / "terms.txt", R"(
            Desc/cs_atk = Attack {value}
            Desc/cs_hp = Health {value}
            Desc/cs_coin = Coins {value}
            Desc/next_value = (+{next_value})
            Desc/equip_option = Worn: {desc}
            Desc/sk_1 = Hits for {value_desc}
            Name/an_14 = Western Age
            MainScene/cd_16 = In the {name}
            MainScene/cd_17 = On time line {timeline}
            MainScene/cd_21 = Later)");
        return folder;
    }

    Terms terms{WriteTerms(temp.Path() / "text")};
};

TEST_F(ItemTextTest, StatLinesShowTheSumAndTheNextStep) {
    User()._cardList = {{1, 2}};
    EXPECT_THAT(GetCardOptionDesc(card, false), ElementsAre("Attack 3", "Health 25"));
    // The step in brackets is the next level's row alone: 0.03 for attack and 0.125 for health.
    EXPECT_THAT(GetCardOptionDesc(card, true), ElementsAre("Attack 3 (+3)", "Health 25 (+12.5)"));
    EXPECT_EQ(GetSkillStatDesc(skill, true), "Attack 0.8 (+1.6)");
    EXPECT_EQ(GetEquipOptionDesc(hat, false, true), "Attack 0.2 (+0.4)");
    User()._equipmentList = {{1, 20}};
    // Twenty levels sum to 2.5, and wearing makes that 12.5, shown as 1,250.
    EXPECT_EQ(GetEquipOptionDesc(hat, true, true), "Worn: Health 1,250 (+62.5)");
    User().ResearchLvUp(1, RESEARCH_TYPE::CENTER);
    EXPECT_EQ(GetResearchOptionDesc(1, RESEARCH_TYPE::CENTER, COIN), "Coins 25");
    EXPECT_EQ(GetResearchOptionDesc(2, RESEARCH_TYPE::CENTER, COIN), "Coins 0");
}

TEST_F(ItemTextTest, ASkillGrowsUpToTheTopLevel) {
    // Without an owned copy the text shows the base value, 0.5, and a first step of a tenth of it.
    EXPECT_EQ(GetSkillOptionDesc(skill), "Hits for 50%(+5)");
    User()._skillList = {{1, 3}};
    EXPECT_EQ(GetSkillOptionDesc(skill), "Hits for 60.2%(+5.4)");
    User()._skillList = {{1, 21}};
    EXPECT_EQ(GetSkillOptionDesc(skill), "Hits for 185.7%(+0)");
    // The table has two skills, but 10001 is left out of the list.
    EXPECT_EQ(GetSkillList().size(), 1u);
}

TEST_F(ItemTextTest, ALockNamesItsAgeOrTimeLine) {
    SetRows<TimeLineData>({{{}, 1, {11, 12, 13, 14}}});
    SetRows<AgeData>({{.index = 14}});
    EXPECT_EQ(GetUnLockDesc(40), "On time line 4");
    EXPECT_EQ(GetUnLockDesc(13), "In the Western Age");
    // Above, 13 shows the name of age 14, the one age with a row. 12 and 14 lead to no such row,
    // and like zero and a negative number they fall back to the plain term.
    for (const int unknown : {-3, 0, 12, 14}) EXPECT_EQ(GetUnLockDesc(unknown), "Later");
}

}  // namespace
