/*
 * Checks how the pools reuse nodes: an inactive copy is handed out again, a dead unit's body goes
 * back to units of its own row, and keys that name no effect load nothing.
 */
#include "battle_fixture.h"

using Pools = BattleFixture;

TEST_F(Pools, HandOutAFreeCopyBeforeMakingOne) {
    StartBattle();
    PoolManager& pool = PoolManager::Instance();
    Node& first = pool.GetEtcFromPool("shotgun_fire");
    EXPECT_NE(&pool.GetEtcFromPool("shotgun_fire"), &first);

    // Being inactive is what makes a copy free. The direct await_resume needs the copy at once,
    // and it stays under the stage root although the battle's node is passed.
    first.SetActive(false);
    EXPECT_EQ(pool.GetEtcFromPoolAsync("shotgun_fire", &Battle().GetNode()).await_resume().Get(), &first);
    EXPECT_FALSE(first.IsActive());
    EXPECT_EQ(first.Parent(), &Stage::Instance().Root());
}

TEST_F(Pools, KeepTheBodiesOfEachRowApart) {
    StartBattle();
    Cat& clubber = Place(CLUBBER, OWN, {0, 0});
    clubber.Hit(DEADLY);
    driver.Wait(500ms);
    // The other row asks first, while the clubber's body is free, so a shared pool would give it
    // away here.
    EXPECT_NE(&Place(SPEAR_THROWER, OWN, {0, 0}), &clubber);
    EXPECT_EQ(&Place(CLUBBER, OWN, {0, 0}), &clubber);
}

TEST_F(Pools, PreloadNothingForKeysThatAreNoEffect) {
    StartBattle();
    for (const char* key : {"", "N", "my_unit_1"})
        PoolManager::Instance().LoadEtcToPool(key, [key](Node&) { ADD_FAILURE() << key; });
    // Gives a load that was put off the chance to run and fail the test.
    driver.Step();
}
