/*
 * Fills a Box2D world without gravity with circles, then on each step turns them towards the
 * origin and times the world's step alone.
 */
#include "benchmark/baselines.h"

#include <box2d/box2d.h>

#include "benchmark/timing.h"
#include "platform/core/random.h"

namespace bench {

struct BareCrowd::State {
    b2World world{{0, 0}};
};

BareCrowd::BareCrowd(int count) : _state(std::make_unique<State>()) {
    // A fixed seed, so that equal counts start from equal places.
    platform::RandomStream random(1);
    b2CircleShape circle;
    circle.m_radius = 0.2f;
    b2BodyDef body;
    body.type = b2_dynamicBody;
    body.fixedRotation = true;
    for (int i = 0; i < count; ++i) {
        body.position = {random.Range(-3, 3), random.Range(-1.5f, 1.5f)};
        _state->world.CreateBody(&body)->CreateFixture(&circle, 4);
    }
}

BareCrowd::~BareCrowd() = default;

double BareCrowd::Step() {
    // Velocities are set again before each step, as collisions change them, and outside the
    // measured time.
    for (b2Body* body = _state->world.GetBodyList(); body; body = body->GetNext()) {
        b2Vec2 inwards = -body->GetPosition();
        inwards.Normalize();
        body->SetLinearVelocity(0.7f * inwards);
    }
    return MillisecondsOf([&] { _state->world.Step(0.02f, 8, 3); });
}

}  // namespace bench
