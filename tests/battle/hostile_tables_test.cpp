// Table values that pass the patch check and still mean harm: whatever a cell says, a battle stays finite and bounded,
// ends or can be left, and pays what the record can keep.

#include <cmath>

#include "battle/limits.h"
#include "battle/lineup.h"
#include "battle/units/projectile.h"
#include "battle_fixture.h"
#include "game/patch_row.h"
#include "platform/render/draw_list.h"
#include "play/nodes.h"

namespace {

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float INF = std::numeric_limits<float>::infinity();

bool IsFinite(Vec2 point) { return std::isfinite(point.x) && std::isfinite(point.y); }
// The coefficient decides, not the size: LargeNumber(1, 1000) is far beyond a double and still
// finite.
bool IsFinite(LargeNumber amount) { return std::isfinite(amount.Coefficient()); }
// Not a number is nowhere near.
bool IsNear(Vec2 point, float reach) { return std::abs(point.x) <= reach && std::abs(point.y) <= reach; }

void SetBonus(STAT_TYPE stat, float bonus) { UserManager::Instance()._cardStatMap[stat] = bonus; }

// The unit of a card of the player's age.
std::function<void()> UnitCell(int card, float UnitData::* field, float value) {
    // The table of cases is built before the tests run, so the row is looked up only when the
    // returned function is called, by which time the home scene has been launched.
    return [=] {
        const int row = OwnAge(DUNGEON_TYPE::DEFAULT).units.at(card);
        PatchRow<UnitData>(row, [=](UnitData& data) { data.*field = value; });
    };
}

std::function<void()> SkillValue(int skill, float value) {
    return [=] { PatchRow<SkillData>(skill, [=](SkillData& data) { data.value = value; }); };
}

// Bonuses are worked out as the battle starts, so these are laid over them once it runs.
std::function<void()> Bonus(STAT_TYPE stat, float value) {
    return [=] { SetBonus(stat, value); };
}

std::function<void()> TowerBonus(float value) {
    return [=] {
        SetBonus(STAT_TYPE::BASE_HP, value);
        // The tower already has its hit points when the bonus is laid, so it is set up once more
        // to take the bonus in.
        GameManager::Instance().GetPlayerBase().Init(false);
    };
}

// One cell laid over the built-in tables before the battle, or a bonus once it runs.
struct Hostile {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    std::string name;
    // Runs after the home scene has launched and before the battle loads; empty leaves the tables
    // as they are.
    std::function<void()> cell{};
    // The skill that the player casts, if any.
    int skill = 0;
    std::function<void()> bonus{};
};

// Found by the test library by its name and signature; it makes a failing case print its name
// instead of raw bytes.
void PrintTo(const Hostile& hostile, std::ostream* out) { *out << hostile.name; }

// Places in the list of units of the player's age, and so the numbers of the cards.
constexpr int FIRST = 0;
constexpr int SHOOTER = 1;

// Each case carries one bad value, so a failing name points to its cause. Skill cases give the
// number twice: once to patch the skill's row and once to have the player equip it.
const Hostile HOSTILES[] = {
    {"speed_bonus_inf", {}, 0, Bonus(STAT_TYPE::MVS, INF)},
    {"speed_bonus_nan", {}, 0, Bonus(STAT_TYPE::MVS, NaN)},
    {"speed_inf", UnitCell(FIRST, &UnitData::mvs, INF)},
    {"speed_huge", UnitCell(FIRST, &UnitData::mvs, 3e38f)},
    {"speed_backwards", UnitCell(FIRST, &UnitData::mvs, -50)},
    {"hp_nan", UnitCell(FIRST, &UnitData::hp, NaN)},
    {"hp_inf", UnitCell(FIRST, &UnitData::hp, INF)},
    {"hp_zero", UnitCell(FIRST, &UnitData::hp, 0)},
    {"hp_bonus_inf", {}, 0, Bonus(STAT_TYPE::HP, INF)},
    {"attack_bonus_nan", {}, 0, Bonus(STAT_TYPE::ATK, NaN)},
    {"tower_bonus_nan", {}, 0, TowerBonus(NaN)},
    {"attack_inf", UnitCell(FIRST, &UnitData::atk, INF)},
    {"attack_nan", UnitCell(FIRST, &UnitData::atk, NaN)},
    {"attack_time_tiny", UnitCell(FIRST, &UnitData::atd, -1e30f)},
    {"attack_time_nan", UnitCell(FIRST, &UnitData::atd, NaN)},
    {"range_huge", UnitCell(SHOOTER, &UnitData::atr, 3e38f)},
    {"range_nan", UnitCell(SHOOTER, &UnitData::atr, NaN)},
    {"fish_catch_huge", SkillValue(9, 3e8f), 9},
    {"fish_catch_nan", SkillValue(9, NaN), 9},
    {"frenzy_nan", SkillValue(14, NaN), 14},
    {"frenzy_huge", SkillValue(14, 3e38f), 14},
    {"tower_strike_huge", SkillValue(11, 3e38f), 11},
    {"curse_huge", SkillValue(12, 1e6f), 12},
    {"catnip_inf", SkillValue(13, INF), 13},
    {"heal_negative", SkillValue(4, -1e30f), 4},
    {"big_brother_huge", SkillValue(17, 3e38f), 17},
    {"freeze_nan", SkillValue(19, NaN), 19},
};

// Each case runs in three steps: StartWith lays the bad value, PlayAMinute looks for a fault while
// it plays, and Leave gets home from whatever state the battle is in.
class HostileTables : public BattleFixture, public testing::WithParamInterface<Hostile> {
protected:
    void StartWith(const Hostile& hostile) {
        // Doubled braces are literal ones for the formatter. A case without a skill equips skill
        // 1, so the slot that PlayAMinute taps is filled in each case.
        LaunchHome(fmt::format(R"("_timeLine": 3, "_skillList": [{{"_index": {0}, "_level": 20}}],
                                  "_equipSkillList": [{0}])",
                               hostile.skill ? hostile.skill : 1));
        // Must come before the scene loads, since the battle is built from the patched rows.
        if (hostile.cell) hostile.cell();
        UserManager::Instance().CurrentDungeonType = DUNGEON_TYPE::DEFAULT;
        LoadScene(GAME_SCENE);
        Play("until scene 2.GameScene\nwait 0.1");
        if (hostile.bonus) hostile.bonus();
    }

    // Returns an empty text if nothing is wrong, otherwise the first fault found.
    static std::string FaultOf(const Unit& unit) {
        const Vec2 at = unit.GetPosition();
        if (!IsNear(at, 20)) return fmt::format("a unit stands at ({}, {})", at.x, at.y);
        if (!IsFinite(unit.GetLeftHp()) || !IsFinite(unit.GetMaxHp()) || !IsFinite(unit.GetDamage()))
            return "a unit's hit points or damage are no number";
        // The teams can hold units that are not cats, and these have no such stats to check.
        const auto* cat = dynamic_cast<const Cat*>(&unit);
        if (!cat) return {};
        const UnitStatus& stats = cat->GetStatus();
        for (const float stat : {stats.GetMvs(), stats.GetAtd(), stats.GetAtr()}) {
            // The test for finite comes first because a comparison with NaN is false, so "below
            // zero" alone would let it pass.
            if (!std::isfinite(stat) || stat < 0) return fmt::format("a cat has a stat of {}", stat);
        }
        return {};
    }

    // What must hold at every frame, whatever the tables say.
    static std::string Fault() {
        GameManager& game = Battle();
        for (const Team* team : {&game.GetPlayerTeam(), &game.GetEnemyTeam()}) {
            for (const Ref<Unit>& unit : *team) {
                if (std::string fault = FaultOf(*unit); !fault.empty()) return fault;
            }
        }
        // Inactive shots lying in the tree are passed over. Shots may go twice as far out as
        // units, 40 against 20.
        for (const Projectile* shot : Stage::Instance().Root().FindAllBelow<Projectile>()) {
            const Vec2 at = shot->GetNode().position;
            if (shot->GetNode().IsActive() && !IsNear(at, 40))
                return fmt::format("a shot flies at ({}, {})", at.x, at.y);
        }
        const LargeNumber coins = game.GetEarnedCoin();
        if (!IsFinite(coins) || coins < 0 || coins > Limits::MOST_EARNED_COINS) return "the coins are lost";
        if (!std::isfinite(game.GetCostProgress()) || game.GetCost() < 0) return "the fish have stopped";
        // No icons may be on show, in which case there is nothing to count.
        const Node* fish = play::FindShown("adParticle");
        if (fish && fish->Get<FlyingParticles>().InFlight() > 1000) return "the fish fill the screen";
        return {};
    }

    // A sensible player sends cats and casts the skill, and leaves a battle that has not ended by then.
    void PlayAMinute() {
        std::string fault;
        // Serves both as the loop's check and as the condition of the wait, so the rules are
        // tested during each quarter of a second and not just at its end. It keeps the first fault
        // in the text above and stops the wait there.
        const auto watch = [&] {
            fault = Fault();
            return !fault.empty() || Battle().GetGameState() == GAME_STATE::END;
        };
        bool isCast = false;
        // 240 glances of up to 250 ms make the minute. The loop ends early with the battle or at a
        // fault.
        for (int glance = 0; glance < 240 && !watch(); ++glance) {
            if (driver.CanTap("OnClickCard(0)")) driver.Tap("OnClickCard(0)");
            // Once a foe is there to feel it.
            if (!isCast && !Battle().GetEnemyTeam().Fighters().empty()) isCast = (driver.Tap("OnClickSlot(0)"), true);
            driver.WaitUntil(watch, 250ms);
            ASSERT_EQ(fault, "");
        }
        // Catches a fault that the loop's own condition found, which ends the loop before the
        // check inside it. A failed assertion leaves only this method, so the test still goes on
        // to Leave.
        ASSERT_EQ(fault, "");
    }

    void Leave() {
        if (Battle().GetGameState() != GAME_STATE::END)
            Play("tap OnClickPause\nuntil dialog AlertDialog\ntap OnClickOkay");
        // With nothing earned, leaving goes straight home.
        ASSERT_TRUE(driver.WaitUntil([] { return play::FindShown("resultObj") || !GameManager::HasInstance(); }, 10s));
        // If there was a result to show, the battle still exists and has to be left by its button.
        if (GameManager::HasInstance()) Play("tap OnClickExit");
        Play("until scene 1.MainScene");
    }
};

TEST_P(HostileTables, LeaveTheBattleFiniteBoundedAndPlayable) {
    StartWith(GetParam());
    PlayAMinute();
    Leave();
    const LargeNumber coins = User().GetCoin();
    EXPECT_TRUE(IsFinite(coins) && coins >= 0) << coins.Coefficient();
    // The amount must be one that the record accepts, not merely one that the game can hold in
    // memory.
    EXPECT_TRUE(UserManager::Instance().TrySave());
}

INSTANTIATE_TEST_SUITE_P(Cells, HostileTables, testing::ValuesIn(HOSTILES),
                         [](const auto& info) { return info.param.name; });

using BattleSinks = BattleFixture;

TEST_F(BattleSinks, ABlowOfNoNumberDoesNothingAndOneBeyondMeasureFells) {
    StartBattle();
    Cat& cat = Place(CLUBBER, FOE, {2, 0});
    const LargeNumber full = cat.GetLeftHp();
    // None of these may change the hit points: a negative blow does not heal, and NaN does not
    // spread into the sum.
    for (const double blow : {double(NaN), -1e30, double(-INF)}) cat.Hit(blow);
    EXPECT_EQ(cat.GetLeftHp(), full);
    EXPECT_FALSE(cat.IsDead());
    // An endless blow must leave exactly 0, not minus infinity.
    cat.Hit(double(INF));
    EXPECT_TRUE(cat.IsDead());
    EXPECT_EQ(cat.GetLeftHp(), 0);
}

TEST_F(BattleSinks, FishComeWhateverTheirRateAndTheBonusesSay) {
    const struct {
        STAT_TYPE stat;
        float bonus;
        float frenzy;
    } CASES[] = {
        {STAT_TYPE::CPS, NaN, 0},      {STAT_TYPE::CPS, -1, 0},  {STAT_TYPE::CPS, INF, 0},
        {STAT_TYPE::INC_COST, INF, 0}, {STAT_TYPE::CPS, 0, NaN}, {STAT_TYPE::CPS, 0, INF},
    };
    StartBattle(DUNGEON_TYPE::DEFAULT, R"("_costLevel": 5)");
    for (const auto& hostile : CASES) {
        SCOPED_TRACE(
            fmt::format("stat {} at {}, frenzy {}", static_cast<int>(hostile.stat), hostile.bonus, hostile.frenzy));
        SetBonus(hostile.stat, hostile.bonus);
        // Works the income and the starting fish out again with the bonus just set. Converting an
        // infinite amount must not give a negative count.
        Battle().SetCPS();
        // NaN differs from 0 as well, so the NaN case does get its frenzy.
        if (hostile.frenzy != 0) Battle().SetCpsUpLeftTime(1, hostile.frenzy);
        EXPECT_GE(Battle().GetCost(), 0);
        const int before = Battle().GetCost();
        const float progress = Battle().GetCostProgress();
        driver.Wait(1s);
        // Progress starts over when a fish is full, so it may be lower after the wait; then the
        // count must have grown instead.
        EXPECT_TRUE(Battle().GetCost() > before || Battle().GetCostProgress() > progress);
        EXPECT_TRUE(std::isfinite(Battle().GetCostProgress()));
        // Clears the bonus, so that the next case is tried alone.
        SetBonus(hostile.stat, 0);
    }
}

TEST_F(BattleSinks, WhatABattlePaysStaysAnAmountThatTheRecordCanTake) {
    StartBattle();
    Play("until shown OnClickAd");
    // Only the 50 counts; NaN and the negative amount are dropped.
    for (const double amount : {double(NaN), -1e30, 50.0}) Battle().AddCoin(amount);
    EXPECT_EQ(Battle().GetEarnedCoin(), 50);
    // This amount and the infinite one after it are held at the ceiling instead of being refused,
    // so the total ends between 1e299 and the ceiling.
    Battle().AddCoin(LargeNumber(1, 1000));
    Battle().AddCoin(double(INF));
    EXPECT_TRUE(Battle().GetEarnedCoin() > 1e299 && Battle().GetEarnedCoin() <= Limits::MOST_EARNED_COINS);
    // Even an endless bonus on the ad's reward must leave a sum that can be saved.
    SetBonus(STAT_TYPE::INC_AD_REWARD, INF);
    Battle().GetEnemyBase().Hit(DEADLY);
    Play("until shown resultObj\ntap OnClickExitWithAd\nuntil scene 1.MainScene\nexpect saved /_coin > 1e299");
}

TEST_F(BattleSinks, ACatchOfFishFliesNoMoreThanAThousandIconsAndPaysEveryFish) {
    StartBattle();
    // Out of play no fish accrue, while the icons fly all the same.
    Battle().SetGameState(GAME_STATE::PAUSE);
    const int before = Battle().GetCost();
    // With more fish than icons, some icons must carry several: 5003 fish fly on 1000 icons.
    UIManager::Instance().ShowAdReward(5003);
    const FlyingParticles& icons = play::FindShown("adParticle")->Get<FlyingParticles>();
    EXPECT_EQ(icons.InFlight(), 1000);
    UIManager::Instance().ShowAdReward(7);
    EXPECT_EQ(icons.InFlight(), 1000) << "a burst with no room left rides on the icons in flight";
    driver.Wait(3s);
    EXPECT_EQ(icons.InFlight(), 0);
    // 5003 + 7 = 5010: the second burst is paid in full although it added no icon.
    EXPECT_EQ(Battle().GetCost(), before + 5010);
}

TEST_F(BattleSinks, ASkillActsWithAStrengthFromNoneUpToItsCeiling) {
    constexpr int RALLY = 2;
    const struct {
        float value;
        double attackFactor;
    } CASES[] = {{NaN, 1}, {-1e30f, 1}, {1e30f, std::pow(1 + Limits::MOST_SKILL_VALUE, 2)}};
    // No number and a negative value both count as no strength, a factor of 1. A huge value is cut
    // to the ceiling c and shows up in the damage as (1 + c) squared, so a ceiling of 9 would give
    // 100.
    for (const auto& hostile : CASES) {
        SCOPED_TRACE(hostile.value);
        LaunchHome(R"("_timeLine": 3, "_skillList": [{"_index": 2, "_level": 1}], "_equipSkillList": [2])");
        // The home scene is up and the battle not yet loaded, so the skill takes its patched value
        // into the battle.
        SkillValue(RALLY, hostile.value)();
        LoadScene(GAME_SCENE);
        Play("until scene 2.GameScene\nwait 0.1");
        Cat& cat = Place(CLUBBER, OWN, {-3, 0});
        // Holds the cat in place, so that only the skill can change what is measured.
        cat.Freeze(true);
        const double attack = cat.GetDamage().ToDouble();
        Play("tap OnClickSlot(0)\nwait 3");
        // The tolerance is relative, because the expected factor can be very large.
        EXPECT_NEAR(cat.GetDamage().ToDouble() / attack, hostile.attackFactor, hostile.attackFactor * 1e-4);
        Play("kill");
    }
}

TEST_F(BattleSinks, ABodyThatStraysOutOfReachIsPutBackAndNothingAtNoNumberIsDrawn) {
    StartBattle();
    Cat& cat = Place(CLUBBER, OWN, {-3, 0});
    cat.Freeze(true);
    driver.Wait(100ms);
    // Read after a short run, so that this is a place where the battle has already seen the cat.
    // Each stray below must bring it back here, whether the bad coordinate is NaN, infinite or
    // merely far off.
    const Vec2 stood = cat.GetNode().position;
    for (const Vec2 stray : {Vec2(NaN, 0), Vec2(0, INF), Vec2(3e30f, 0)}) {
        cat.GetNode().position = stray;
        driver.Wait(50ms);
        EXPECT_EQ(cat.GetNode().position, stood);
    }

    // Hangs straight under the root and is no unit, so nothing puts it back; the draw list itself
    // has to leave it out.
    Node& lost = Stage::Instance().Root().AddChild();
    lost.position = {NaN, 0};
    lost.Add<SpriteRenderer>();
    DrawList drawn;
    drawn.Collect(Stage::Instance().Root());
    drawn.ForEach([](const DrawList::Item& item) { EXPECT_TRUE(IsFinite(item.state.transform.origin)); });
}

}  // namespace
