#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "platform/anim/tween.h"
#include "platform/engine/engine_fixture.h"

namespace {

constexpr float CLOSE = 1e-3f;

class Tweens : public EngineFixture {
protected:
    // Opens a scene with one node, and starts the time of the samples.
    Node& OpenNode(const std::string& attributes) {
        const std::string scene = "tweens" + std::to_string(++scenes);
        Define("<scene name=\"" + scene + "\"><Node name=\"n\" " + attributes + "/></scene>");
        LoadScene(scene);
        Step();
        elapsed = 0;
        return Named("n");
    }
    // To a whole number of frames since the node was opened.
    void StepTo(float time) {
        for (; elapsed < time - 1e-4f; elapsed += FRAME_TIME) Step();
    }

    float elapsed = 0;
    int scenes = 0;
};

TEST_F(Tweens, APunchSwingsAcrossItsRestDyingAwayAndElasticityScalesEachSwingBack) {
    struct Case {
        int vibrato;
        float elasticity;
        std::vector<std::pair<float, float>> samples;  // time, scale on x
    };
    const std::vector<Case> cases{
        // Three swings over four even legs: out 0.3, back 0.5 of two thirds, out a third.
        {3, 0.5f, {{0.25f, 1.3f}, {0.5f, 0.9f}, {0.75f, 1.1f}, {1.0f, 1.0f}}},
        {3, 1.0f, {{0.25f, 1.3f}, {0.5f, 0.8f}, {0.75f, 1.1f}}},
        // No elasticity: out and straight back, never past the rest.
        {2, 0.0f, {{1 / 3.0f, 1.3f}, {0.5f, 1.15f}, {2 / 3.0f, 1.0f}, {0.9f, 1.0f}}},
    };
    for (const Case& c : cases) {
        Node& node = OpenNode(R"(scale="1")");
        TweenPunchScale(node, {0.3f, -0.3f}, 1s, c.vibrato, c.elasticity).SetEase(Ease::Linear);
        for (const auto& [time, x] : c.samples) {
            StepTo(time);
            EXPECT_NEAR(node.scale.x, x, CLOSE) << "vibrato " << c.vibrato << " at " << time;
            EXPECT_NEAR(node.scale.y, 2 - x, CLOSE) << "vibrato " << c.vibrato << " at " << time;
        }
    }
}

TEST_F(Tweens, APressPunchPlayedFromItsEndSquashesThenRebounds) {
    Node& node = OpenNode(R"(scale="1")");
    // As a button's press: from mode, with the back ease out shaping the time.
    Tween punch = TweenPunchScale(node, {0.1f, -0.1f}, 250ms, 2, 1).SetFrom().SetEase(Ease::OutBack);
    const std::vector<std::pair<float, float>> samples{
        {0.05f, 1.0883f},  // the squash, wide and low
        {0.15f, 0.9702f},  // the rebound, narrow and tall
        {0.25f, 1.0f},
    };
    for (int press = 0; press < 2; ++press) {
        for (const auto& [time, x] : samples) {
            StepTo(time);
            EXPECT_NEAR(node.scale.x, x, CLOSE) << "press " << press << " at " << time;
            EXPECT_NEAR(node.scale.y, 2 - x, CLOSE) << "press " << press << " at " << time;
        }
        EXPECT_FALSE(punch.IsPlaying());
        punch.Restart();
        elapsed = 0;
    }
}

TEST_F(Tweens, AFromMoveStartsAtItsEndAndReturns) {
    Node& node = OpenNode(R"(at="0 0")");
    TweenMove(node, {10, 0}, 1s).SetFrom().SetEase(Ease::Linear);
    StepTo(0.25f);
    EXPECT_NEAR(node.position.x, 7.5f, CLOSE);
    StepTo(1);
    EXPECT_NEAR(node.position.x, 0, CLOSE);
}

TEST_F(Tweens, AShakeJumpsVibratoTimesASecondTurningByUpToItsRandomness) {
    const Shake shakes[]{
        {.strength = 20, .vibrato = 10, .randomness = 0, .fadeOut = true},
        {.strength = 20, .vibrato = 10, .randomness = 90, .fadeOut = true},
        {.strength = 20, .vibrato = 5, .randomness = 30, .fadeOut = false},
    };
    for (const Shake& shake : shakes) {
        SCOPED_TRACE(testing::Message() << "vibrato " << shake.vibrato << ", randomness " << shake.randomness);
        Node& node = OpenNode(R"(at="5 7")");
        TweenShake(node, 1s, shake);
        const Vec2 rest{5, 7};
        const int jumps = shake.vibrato;
        Vec2 before{0};
        // Degrees short of straight back across the rest, from one jump to the next.
        std::vector<float> swerves;
        for (int jump = 1; jump < jumps; ++jump) {
            StepTo(static_cast<float>(jump) / static_cast<float>(jumps));
            const Vec2 offset = node.position - rest;
            const float strength = shake.fadeOut ? 20 * static_cast<float>(jumps - jump) / (jumps - 1) : 20;
            EXPECT_NEAR(glm::length(offset), strength, CLOSE) << "jump " << jump;
            if (jump > 1) {
                const float cosine = glm::dot(glm::normalize(offset), glm::normalize(before));
                swerves.push_back(180 - glm::degrees(std::acos(std::clamp(cosine, -1.0f, 1.0f))));
            }
            before = offset;
        }
        EXPECT_LE(std::ranges::max(swerves), shake.randomness + 0.1f);
        // Drawn anew each jump, so that a shake with randomness is not a plain back and forth.
        if (shake.randomness > 0) EXPECT_GT(std::ranges::max(swerves), shake.randomness / 3);
        StepTo(1);
        EXPECT_NEAR(glm::length(node.position - rest), 0, CLOSE);
    }
}

TEST_F(Tweens, ASnappingShakeKeepsToWholeUnits) {
    Node& node = OpenNode(R"(at="5 7")");
    TweenShake(node, 350ms, {.strength = 20, .vibrato = 100, .randomness = 90, .snapping = true});
    bool hasMoved = false;
    for (int frame = 0; frame < 21; ++frame) {
        Step();
        EXPECT_EQ(node.position, glm::round(node.position));
        hasMoved |= node.position != Vec2(5, 7);
    }
    EXPECT_TRUE(hasMoved);
    EXPECT_EQ(node.position, Vec2(5, 7));
}

}  // namespace
