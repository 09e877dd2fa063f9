/*
 * Checks what a battle pays in fish and coins: income over time, rewards for kills and tower
 * blows, and the bonuses that alter them. Bonuses are written straight into the user's stat map
 * once the battle runs, and the kills are deadly hits on cats placed by hand.
 */
#include "battle_fixture.h"

namespace {

class Economy : public BattleFixture {
protected:
    // Until the next battle starts.
    static void SetBonus(STAT_TYPE stat, float bonus) { UserManager::Instance()._cardStatMap[stat] = bonus; }
};

TEST_F(Economy, FishComeByTheSecondAndBonusesAddToThem) {
    StartBattle(DUNGEON_TYPE::CANDY, R"("_timeLine": 3)");
    EXPECT_EQ(Battle().GetCost(), 2);
    const auto gainIn = [&](Seconds time) {
        const int before = Battle().GetCost();
        driver.Wait(time);
        return Battle().GetCost() - before;
    };
    EXPECT_EQ(gainIn(2s), 2);
    Battle().SetCpsUpLeftTime(1, 2);
    EXPECT_EQ(gainIn(2s), 4);
    // The bonus of 1 raises the income from one fish a second to two, hence 4 in two seconds.
    SetBonus(STAT_TYPE::BONUS_COST, 1);
    EXPECT_EQ(gainIn(2s), 4);

    // The starting bonus counts the beginner's extra fish too, and rounds down.
    SetBonus(STAT_TYPE::INC_COST, 0.5f);
    User().SetTutorialStep(1);
    Battle().SetCPS();
    // (2 + 1) * 1.5 = 4.5, which becomes 4.
    EXPECT_EQ(Battle().GetCost(), 4);
}

TEST_F(Economy, AKillPaysByItsCardAndMayGiveAFish) {
    StartBattle();
    const int fish = Battle().GetCost();
    Place(SPEAR_THROWER, FOE, {3, 0}).Hit(DEADLY);
    EXPECT_EQ(Battle().GetEarnedCoin(), 16);
    // The bonus acts as a chance: 2 makes the fish certain, but it is still a single one, and the
    // player's own losses give none.
    SetBonus(STAT_TYPE::EARN_COST, 2);
    Place(CLUBBER, OWN, {-3, 0}).Hit(DEADLY);
    EXPECT_EQ(Battle().GetCost(), fish);
    Place(CLUBBER, FOE, {3, 0}).Hit(DEADLY);
    EXPECT_EQ(Battle().GetCost(), fish + 1);
}

TEST_F(Economy, AKillAfterTheEndCountsForNothing) {
    const std::string quest = R"("_quest": {"_index": 1, "_lastUpdateTime": "2026-03-04T15:00:00Z"})";
    const std::pair<DUNGEON_TYPE, std::function<double()>> battles[]{
        {DUNGEON_TYPE::DEFAULT, [] { return User().GetQuest().GetCount().ToDouble(); }},
        {DUNGEON_TYPE::CANDY, [] { return Battle().GetEnemyCount(); }},
    };
    for (const auto& [kind, kills] : battles) {
        StartBattle(kind, quest);
        Place(CLUBBER, FOE, {3, 0}).Hit(DEADLY);
        ASSERT_EQ(kills(), 1);
        // Placed while the battle still runs, so that only its death falls after the end.
        Cat& late = Place(CLUBBER, FOE, {3, 0});
        Battle().GetPlayerBase().Hit(DEADLY);
        ASSERT_EQ(Battle().GetGameState(), GAME_STATE::END);
        const LargeNumber coins = Battle().GetEarnedCoin();

        late.Hit(DEADLY);
        EXPECT_EQ(kills(), 1) << EnumName(kind);
        EXPECT_EQ(Battle().GetEarnedCoin(), coins);
        // Ends the run, so that the next kind of battle launches afresh.
        Play("kill");
    }
}

TEST_F(Economy, TheBlowThatFellsATowerPaysInFull) {
    StartBattle();
    // The pay follows the size of the blow, not the hit points that the tower had left.
    Battle().GetEnemyBase().Hit(5000.0);
    EXPECT_EQ(Battle().GetEarnedCoin(), 5000);
}

TEST_F(Economy, OnlyThePlayersSideDodgesAndOnlyASwing) {
    StartBattle();
    // At 2 a dodge is certain. A hit by a unit is a swing and can be dodged; a hit by a bare
    // amount cannot, so the 1.0 below lands.
    SetBonus(STAT_TYPE::AVD, 2);
    Cat& own = PlaceDummy(OWN, {-3, 0});
    Cat& foe = PlaceDummy(FOE, {3, 0});
    own.Hit(foe);
    EXPECT_NEAR(DamageTaken(own), 0, 1e-6);
    foe.Hit(own);
    own.Hit(1.0);
    EXPECT_NEAR(DamageTaken(foe), own.GetDamage().ToDouble(), 1e-6);
    EXPECT_NEAR(DamageTaken(own), 1, 1e-6);
}

}  // namespace
