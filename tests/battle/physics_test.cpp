/*
 * Places loose balls under the stage root of a running battle and checks two things: how
 * overlapping bodies push each other apart, and which circles a turned, stretched box reports.
 */
#include "battle_fixture.h"

class Physics : public BattleFixture {
protected:
    static Node& AddBall(Vec2 position, float mass) {
        Node& ball = Stage::Instance().Root().AddChild();
        ball.position = position;
        ball.Add<Rigidbody>().mass = mass;
        ball.Add<CircleCollider>().radius = 0.25f;
        return ball;
    }
};

TEST_F(Physics, TheLighterOfTwoOverlappingBodiesGivesWayMore) {
    StartBattle();
    // The radii add up to 0.5 at a distance of 0.25, so the overlap is 0.25. It is shared
    // inversely to mass: the heavy ball moves 0.25 * 0.5 / 2.5 = 0.05 and the light one 0.2, from
    // 0.25 to 0.45.
    const Node& heavy = AddBall({0, 5}, 2);
    const Node& light = AddBall({0.25f, 5}, 0.5f);
    driver.Wait(1s);
    EXPECT_NEAR(heavy.position.x, -0.05f, 0.005f);
    EXPECT_NEAR(light.position.x, 0.45f, 0.01f);
}

TEST_F(Physics, ABoxFindsCirclesByItsTurnAndScale) {
    StartBattle();
    // Turned by 45 degrees, the box's long axis runs through this ball. The next ball would touch
    // an unturned box, but lies about 0.85 off the turned axis.
    Node& inside = AddBall({1.2f, 6.2f}, 1);
    AddBall({1.2f, 5}, 1);
    Node& area = Stage::Instance().Root().AddChild();
    area.position = {0, 5};
    area.rotation = 45;
    area.scale = {4, 0.5f};
    const BoxCollider& box = area.Add<BoxCollider>();
    EXPECT_THAT(box.Overlaps(), testing::ElementsAre(Ref(inside.Get<CircleCollider>())));
    inside.SetActive(false);
    EXPECT_THAT(box.Overlaps(), testing::IsEmpty());
}
