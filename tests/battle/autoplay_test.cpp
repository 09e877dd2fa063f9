/*
 * Checks the crowd figure in the report of an automatically played battle.
 */
#include "play/autoplay.h"
#include "battle_fixture.h"

using Autoplay = BattleFixture;

TEST_F(Autoplay, TheCrowdCountsTheLivingOfBothSidesButNotTheBases) {
    StartBattle();
    for (const float x : {-3.0f, -2.5f, -2.0f, -1.5f}) PlaceDummy(OWN, {x, 0});
    for (const float x : {2.0f, 2.5f, 3.0f}) PlaceDummy(FOE, {x, 0});
    // Four own dummies and three foes make 7; counting this dead unit would make 8. The blow to
    // the enemy base wins the battle.
    Place(CLUBBER, FOE, {3.5f, 0}).Hit(DEADLY);
    Battle().GetEnemyBase().Hit(DEADLY);

    const play::BattleReport report = play::PlayBattle(driver);
    EXPECT_TRUE(report.isWon);
    EXPECT_EQ(report.largestCrowd, 7);
}
