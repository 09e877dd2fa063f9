/*
 * Checks battle timing against the game's clock: when waves send their foes, how far a cat drifts
 * sideways, and how often a boss casts. The driver advances the game, and the tests compare
 * elapsed time or distance with figures from the tables or the unit's status.
 */
#include "battle/lineup.h"
#include "battle/units/boss.h"
#include "battle_fixture.h"
#include "platform/storage/asset_folder.h"
#include "platform/storage/files.h"

using Spawning = BattleFixture;

TEST_F(Spawning, WavesKeepTheirPausesAndStartOver) {
    StartBattle();
    const AgeData age = EnemyAge(DUNGEON_TYPE::DEFAULT);
    const WaveData waves = WaveData::Parse(ReadFile(AssetFolder::Path() / "waves" / (age.wave_key + ".csv")));
    // Kills the next foe as it comes, and gives its row.
    const auto meetFoe = [&] {
        Team& foes = Battle().GetEnemyTeam();
        // The foe killed last may still be the newest member, so the wait also asks for a living
        // one.
        driver.WaitUntil([&] { return foes.size() > 1 && !foes.Members().back()->IsDead(); }, 120s);
        Cat& foe = foes.Members().back()->GetNode().Get<Cat>();
        foe.Hit(DEADLY);
        return foe.GetData().index;
    };

    double last = Clock::Time();
    float pause = 0;
    // Runs one wave past the end, so the last turn meets the first wave again.
    for (int i = 0; i <= waves.GetWaveCount(); ++i) {
        const int position = i % waves.GetWaveCount();
        const WaveInfo& wave = waves.GetWave(position);
        // Spawn times count from the start of a round, so the gap to the previous wave is added to
        // the pause after its last foe. With waves at 2 and 5 seconds, the first foe comes after
        // 2, the next wave after 1.25 + 3 = 4.25, and the restart after 1.25 + 2 = 3.25.
        pause += wave.SpawnTime - (position == 0 ? 0 : waves.GetWave(position - 1).SpawnTime);
        for (int unit = 0; unit < wave.Quantity; ++unit) {
            ASSERT_EQ(meetFoe(), age.units.at(wave.UnitIdx));
            ASSERT_NEAR(Clock::Time() - last, pause, 0.2) << "wave " << i;
            last = Clock::Time();
            pause = 1.25f;
        }
    }
}

TEST_F(Spawning, ACatDriftsToItsLaneUntilItIsNearItsTarget) {
    StartBattle();
    // The placing picks a new lane from this start, and the test reads back which one it was.
    Battle().SetLastSpawnDirection(SPAWN_DIRECTION::CENTER, OWN);
    const Cat& cat = Place(CLUBBER, OWN, {-4, 0.15f});
    const SPAWN_DIRECTION lane = Battle().GetLastSpawnDirection(OWN);
    ASSERT_NE(lane, SPAWN_DIRECTION::CENTER);

    // The drift's timer, two seconds at most, does not run while it walks.
    driver.Wait(3s);
    // The sideways speed is an eighth of the walking speed: at a speed of 1, three seconds give
    // 0.375.
    const float drift = 0.125f * cat.GetStatus().GetMvs() * 3;
    EXPECT_NEAR(cat.GetPosition().y - 0.15f, lane == SPAWN_DIRECTION::UP ? drift : -drift, 0.01f);
}

TEST_F(Spawning, ABossUsesItsSkillEveryFortySeconds) {
    StartBattle();
    const Cat& boss = Place(BULLDOG_BOSS, FOE, {0, 0});
    Cat& dummy = PlaceDummy(OWN, {-1, 0.4f});
    // Keeps the target alive through both rounds.
    dummy.AddStatusValue(UNIT_STATUS::HP, 1e6f);
    const auto isCasting = [&] { return boss.GetNode().Get<Animator>().CurrentClip().name == "Skill"; };
    for (int use = 0; use < 2; ++use) {
        driver.Wait(5s);
        // With the 5 seconds that let a running cast end, no cast may start for 39.5 seconds, and
        // one must start within the next 4. The second round counts from the cast seen here.
        EXPECT_FALSE(driver.WaitUntil(isCasting, 34.5s));
        EXPECT_TRUE(driver.WaitUntil(isCasting, 4s));
    }
}
