/*
 * Places cats on both sides of a running battle, lets the driver advance time or calls an attack
 * directly, and compares the damage taken with the attacker's own damage. Frozen shooters and
 * shots launched straight from the pool separate flight and splash from walking and aiming. Other
 * cases look at pooled bodies and shots on their second use, at knock-backs, bars and the hero.
 * Each case starts its battle before it places anything.
 */
#include "battle/units/projectile.h"
#include "battle_fixture.h"
#include "platform/core/random.h"

class Combat : public BattleFixture {
protected:
    // Launches a shot of the shooter's own effect without an attack. The node stays the pool's:
    // once it is inactive, the next call may get the same one.
    static Node& Shoot(const Cat& from, const Unit& target, float range) {
        Node& shot = PoolManager::Instance().GetEtcFromPool(from.GetData().effect_key);
        shot.layer = from.GetNode().layer;
        shot.Get<Projectile>().Launch(from, target, range);
        return shot;
    }
    // A frozen shooter neither walks nor attacks by itself, so only the shots that a test asks for
    // are fired.
    static Cat& PlaceShooter(int row, Vec2 position) {
        Cat& shooter = Place(row, OWN, position);
        shooter.Freeze(true);
        return shooter;
    }
};

TEST_F(Combat, TheSearchFindsWhatAWalkOverTheWholeTeamFinds) {
    StartBattle();
    // A fixed seed gives the same crowd on each run, so a failure can be repeated.
    RandomStream random(7);
    const auto anywhere = [&] { return Vec2(random.Range(-5, 5), random.Range(-2, 2)); };
    Place(BULLDOG_BOSS, FOE, anywhere());
    for (int i = 0; i < 60; ++i) {
        Cat& foe = Place(CLUBBER, FOE, anywhere());
        // Fells every fourth foe (i = 0, 4, ... 56, 15 of the 60), so that the search has dead
        // units to skip, as the walk below does.
        if (i % 4 == 0) foe.Hit(DEADLY);
    }
    for (int i = 0; i < 100; ++i) {
        const Cat& seeker = Place(CLUBBER, OWN, anywhere());
        Unit* nearest = nullptr;
        for (const Ref<Unit>& foe : Battle().GetEnemyTeam()) {
            if (!foe->IsDead() && (!nearest || seeker.DistanceTo(*foe) < seeker.DistanceTo(*nearest)))
                nearest = foe.Get();
        }
        ASSERT_EQ(seeker.GetNearestEnemy(), nearest) << "seeker " << i;
    }
}

TEST_F(Combat, ACatWalksUpAndStrikesOncePerAttackTime) {
    StartBattle();
    const Cat& cat = Place(CLUBBER, OWN, {-1, 0});
    const Cat& dummy = PlaceDummy(FOE, {0.5f, 0});
    ASSERT_TRUE(driver.WaitUntil([&] { return DamageTaken(dummy) > 0; }, 3s));
    // The first blow has landed by now. Within 3.5 attack times three more follow, at 1, 2 and 3,
    // which makes four with half an interval to spare.
    driver.Wait(Seconds(3.5f * cat.GetStatus().GetAtd()));
    EXPECT_NEAR(DamageTaken(dummy), 4 * cat.GetDamage().ToDouble(), 1e-3);
}

TEST_F(Combat, ASplashHitsTheFirstFewRoundTheStruckUnitAndPassesThroughFriends) {
    StartBattle();
    const Cat& gunner = PlaceShooter(PLASMA_GUNNER, {-2, 0});
    const Cat& friendInTheWay = PlaceDummy(OWN, {-0.8f, 0});
    const Cat& struck = PlaceDummy(FOE, {0, 0});
    const Cat& tooFar = PlaceDummy(FOE, {2, 0});
    // The order matters: the splash takes units as they were placed, not by distance. The first
    // two stand about 0.64 from the struck cat and are hit, while the last, only 0.4 away, finds
    // the splash used up. The cat at 2 was placed before them, so its distance spares it and not
    // the count.
    const std::array near{&PlaceDummy(FOE, {0.5f, 0.4f}), &PlaceDummy(FOE, {0.5f, -0.4f}), &PlaceDummy(FOE, {0.4f, 0})};
    Shoot(gunner, struck, 3);
    driver.Wait(1s);
    const double damage = gunner.GetDamage().ToDouble();
    for (const Cat* hit : std::array<const Cat*, 3>{&struck, near[0], near[1]})
        EXPECT_NEAR(DamageTaken(*hit), damage, 1e-3);
    for (const Cat* spared : std::array<const Cat*, 3>{near[2], &tooFar, &friendInTheWay})
        EXPECT_EQ(DamageTaken(*spared), 0);
}

TEST_F(Combat, AMachineGunFiresThreeShots) {
    StartBattle();
    Cat& gunner = PlaceShooter(MACHINE_GUNNER, {-1.5f, 0});
    const Cat& dummy = PlaceDummy(FOE, {0, 0});
    gunner.EventAttack();
    driver.Wait(1s);
    EXPECT_NEAR(DamageTaken(dummy), 3 * gunner.GetDamage().ToDouble(), 1e-3);
}

TEST_F(Combat, ABossHitsTheNearestFiveAndTakesNoFloatingBar) {
    StartBattle(DUNGEON_TYPE::BOSS);
    Cat& boss = Place(BULLDOG_BOSS, FOE, {0, -1});
    const Circle body = boss.GetCollider().WorldCircle();
    // Six dummies stand from radius + 0.5 down to radius + 0.25 left of the boss. Placing the
    // farthest first makes the team's order the reverse of the distance, so a boss that simply
    // took the first five would hit the front one and fail here.
    std::vector<Cat*> farthestFirst;
    for (float i = 6; i > 0; --i)
        farthestFirst.push_back(&PlaceDummy(OWN, body.center - Vec2(body.radius + 0.2f + 0.05f * i, 0.23f)));
    boss.EventAttack();
    for (const Cat* cat : farthestFirst) EXPECT_EQ(DamageTaken(*cat) > 0, cat != farthestFirst.front());

    // A quarter of the hit points gone leaves 0.75 on the bar under the scene's root, which stands
    // in for a bar over the body.
    boss.Hit(boss.GetMaxHp() / 4);
    EXPECT_EQ(boss.GetHpBar(), nullptr);
    EXPECT_NEAR(Stage::Instance().Root().Find("bossHpBar")->Get<Image>().fillAmount, 0.75f, 1e-4);
}

TEST_F(Combat, AHitPointBuffNeedsNoBar) {
    StartBattle();
    Cat& cat = Place(CLUBBER, OWN, {0, 0});
    const double hp = cat.GetMaxHp().ToDouble();
    cat.AddStatusValue(UNIT_STATUS::HP, 0.5f);
    EXPECT_NEAR(cat.GetMaxHp().ToDouble(), hp * 1.5, 1e-3);
    // For a cat of 100 hit points the maximum becomes 150, and the points left grow by half of
    // that new maximum: 100 + 75 = 175.
    EXPECT_NEAR(cat.GetLeftHp().ToDouble(), hp + hp * 1.5 * 0.5, 1e-3);
    EXPECT_EQ(cat.GetHpBar(), nullptr);
}

TEST_F(Combat, TheUnusedTowerOfTheBossDungeonTakesNoHitsAndStopsNoShots) {
    StartBattle(DUNGEON_TYPE::BOSS);
    // In a default battle this blow ends the game; here the state must still be PLAY at the end of
    // the test.
    Battle().GetEnemyBase().Hit(DEADLY);
    const Cat& behindTheTower = PlaceDummy(FOE, {6.5f, 0});
    Shoot(PlaceShooter(SPEAR_THROWER, {3, 0}), behindTheTower, 4);
    driver.Wait(1s);
    EXPECT_GT(DamageTaken(behindTheTower), 0);
    EXPECT_EQ(Battle().GetGameState(), GAME_STATE::PLAY);
}

TEST_F(Combat, AReusedBodyKeepsNothingOfItsLastLife) {
    StartBattle();
    PlaceDummy(FOE, {0.5f, 0});
    Cat& first = Place(SPEAR_THROWER, OWN, {0, 0});
    // The cat must die in the middle of an attack, so that the attack is part of what its body has
    // to forget, along with the child node, freeze, knock-back and raised attack set below.
    ASSERT_TRUE(driver.WaitUntil([&] { return first.IsAttackNow(); }, 1s));
    Node& ice = first.GetNode().AddChild();
    first.Freeze(true);
    first.KnockBack(50, 10);
    first.AddStatusValue(UNIT_STATUS::ATK, 1);
    first.Hit(DEADLY);
    // The body is back in the pool only some time after the death. The address check below proves
    // that the second cat really wears it; without that the remaining checks would say nothing
    // about reuse.
    ASSERT_TRUE(driver.WaitUntil([] { return PoolManager::Instance().IsUnitExist(SPEAR_THROWER); }, 1s));

    Cat& second = Place(SPEAR_THROWER, OWN, {-3, 0});
    ASSERT_EQ(&second, &first);
    EXPECT_FALSE(second.IsFreeze());
    EXPECT_FALSE(second.IsAttackNow());
    EXPECT_FALSE(ice.IsActive());
    EXPECT_EQ(second.GetStatus().GetAtk(), second.GetData().atk);
    driver.Wait(500ms);
    // A freeze left over would still hold it at -3.
    EXPECT_GT(second.GetPosition().x, -3);
}

TEST_F(Combat, AKnockBackGoesItsLengthOnce) {
    StartBattle();
    Cat& dummy = PlaceDummy(FOE, {0, 0});
    dummy.KnockBack(1, 0.15f);
    // The second push comes while the first is still under way and must not add to it: the dummy
    // ends at 1, not 2.
    dummy.KnockBack(1, 0.15f);
    driver.Wait(1s);
    EXPECT_NEAR(dummy.GetPosition().x, 1, 1e-4);
}

TEST_F(Combat, ACatThatHasLeftItsTeamStillAimsAtTheFoe) {
    StartBattle();
    Cat& dying = Place(CLUBBER, OWN, {0, 0});
    Place(CLUBBER, OWN, {0.4f, 0});
    // Out of its team, the cat must not take its former teammate, 0.4 away, for a foe. No enemy
    // cat is placed, so the tower is the answer.
    Battle().RemoveUnit(dying);
    EXPECT_EQ(dying.GetNearestEnemy(), &Battle().GetEnemyBase());
}

TEST_F(Combat, AShotReusedAtOnceForgetsItsOldFlight) {
    StartBattle();
    const Cat& thrower = PlaceShooter(SPEAR_THROWER, {-3, 0});
    const Cat& dummy = PlaceDummy(FOE, {1, 0});
    // The dummy is 4 away, so this flight of range 1 cannot reach it; only the second, of range 5,
    // can.
    Node& shot = Shoot(thrower, dummy, 1);
    driver.Step();
    // Switching the node off frees it for the pool, which must hand out the same one at the next
    // launch.
    shot.SetActive(false);
    ASSERT_EQ(&Shoot(thrower, dummy, 5), &shot);
    driver.Wait(1s);
    EXPECT_GT(DamageTaken(dummy), 0) << "the old flight would have ended it after one unit";
}

TEST_F(Combat, ATowerWithASliverLeftShowsZero) {
    StartBattle();
    Base& tower = Battle().GetPlayerBase();
    // Leaves 0.004 hit points: enough to live, yet shown as 0.
    tower.Hit(tower.GetMaxHp() - 0.004);
    EXPECT_FALSE(tower.IsDead());
    EXPECT_EQ(tower.GetHpBar()->GetHpText().GetText().GetText(), "0");
}

TEST_F(Combat, TheHeroFightsLikeItsWeaponsUnitWithNoMoreThanTheFirstUnitsStrength) {
    StartBattle(DUNGEON_TYPE::DEFAULT, R"("_timeLine": 3, "_heroEquipments": {"HeroWeapon": 57})");
    Play("tap OnClickHero\ntap OnClickHero");
    ASSERT_EQ(Battle().GetPlayerTeam().size(), 2u);
    const Cat& hero = Battle().GetPlayerTeam().Members().back()->GetNode().Get<Cat>();
    const RowPtr<UnitData> first = UnitData::Get(Battle().GetMyAgeData().units.front());
    EXPECT_EQ(hero.GetData().weapon_key, "knightage_bow_longbow");
    EXPECT_NEAR(hero.GetStatus().GetHp().ToDouble(), hero.GetData().hp * 1.3, 1e-4);
    // Hit points come from the row of the weapon's unit, but attack from the first unit of the
    // age, each raised by 30%.
    EXPECT_FLOAT_EQ(hero.GetStatus().GetAtk(), first->atk * 1.3f);
}

// Finds a missing shot, effect, sound or clip, and a shot that cannot reach.
TEST_F(Combat, EveryUnitOfTheTablesLandsABlow) {
    StartBattle();
    Battle().EndTasks();
    for (const RowPtr<UnitData>& row : UnitData::List()) {
        Cat& dummy = PlaceDummy(OWN, {-1.5f, 0});
        Cat& foe = Place(row->index, FOE, {2.5f, 0});
        EXPECT_TRUE(driver.WaitUntil([&] { return DamageTaken(dummy) > 0; }, 15s)) << "unit " << row->index;
        // Both are felled, so that the next row meets a fresh pair and no damage is counted twice.
        foe.Hit(DEADLY);
        dummy.Hit(DEADLY);
        driver.Wait(600ms);
    }
}
