/*
 * Lets Box2D push circles apart while the nodes stay the authority on where things are.
 * FixedUpdate() notes where each node stands; StepPhysics() then copies the nodes into Box2D,
 * steps it, moves the nodes by what the solver changed and reports touches. Update() draws each
 * node part of the way back along its last stride, so that motion looks smooth between steps.
 * Boxes have no body in Box2D: they are looked up by a query, which works on the same circles.
 */
#include "platform/physics/physics_world.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "platform/core/log.h"
#include "platform/scene/stage.h"

namespace platform {
namespace {

// Bodies are placed, never thrown, so all the work is in the position solver.
constexpr int VELOCITY_ITERATIONS = 1;
constexpr int POSITION_ITERATIONS = 3;

// Box2D asserts on a position that is not a number, and far out its floats lose the footing of a step.
constexpr float REACH = 1e6f;

// A NaN fails every comparison, so it counts as out of reach too.
bool IsSane(Circle circle) {
    return std::abs(circle.center.x) <= REACH && std::abs(circle.center.y) <= REACH && circle.radius >= 0 &&
           circle.radius <= REACH;
}

b2Vec2 ToBox2D(Vec2 point) { return {point.x, point.y}; }
Vec2 FromBox2D(b2Vec2 point) { return {point.x, point.y}; }

// A rectangle at any angle; `along` is the unit vector of its local x axis.
struct TurnedBox {
    Vec2 center;
    Vec2 along;
    Vec2 halfSize;

    bool Touches(Circle circle) const {
        const Vec2 away = circle.center - center;
        // Turns the point into the box's own axes: the dot product gives the part along x, the
        // cross product the part along y.
        const Vec2 local(glm::dot(away, along), along.x * away.y - along.y * away.x);
        // Measures from the box's nearest point, and inside the box that is 0. With a half size of
        // (1, 1) and a local point of (4, 5), (3, 4) is left over, so a circle touches from radius
        // 5 on.
        return glm::length(glm::max(glm::abs(local) - halfSize, 0.0f)) <= circle.radius;
    }
};

TurnedBox InWorld(const BoxCollider& box) {
    const Affine transform = box.GetNode().WorldTransform();
    const Vec2 scale(glm::length(transform.xAxis), glm::length(transform.yAxis));
    // A box scaled to no width has no direction of its own, and dividing by its scale would give
    // NaN.
    return {transform * box.offset, scale.x > 0 ? transform.xAxis / scale.x : Vec2(1, 0), box.area * scale / 2.0f};
}

struct TouchFinder : b2QueryCallback {
    TurnedBox box;
    std::vector<Ref<CircleCollider>> found;

    bool ReportFixture(b2Fixture* fixture) override {
        auto* circle = reinterpret_cast<CircleCollider*>(fixture->GetUserData().pointer);
        // Box2D reports whatever has a bounding box near the area, so the exact shapes are tested
        // here.
        if (box.Touches(circle->WorldCircle())) found.emplace_back(circle);
        // True asks for the next fixture; false would end the query.
        return true;
    }
};

}  // namespace

// It is listed exactly while its collider runs.
struct PhysicsWorld::Body {
    // A plain pointer will do, since Remove() erases the entry when the collider is disabled.
    CircleCollider* collider;
    Ref<Rigidbody> rigidbody;
    // Owned by the b2World. Null until ReadNodes() first creates it, and while the circle is out
    // of reach.
    b2Body* solid = nullptr;
    // What Box2D was last told.
    Circle circle;
    float mass = 0;
    // Where the node was before the last step, and how far that step took it.
    std::optional<Vec2> before;
    Vec2 stride{};
    // Where the node last stood within reach.
    std::optional<Vec2> lastSane;
};

PhysicsWorld::PhysicsWorld() : _world(std::make_unique<b2World>(b2Vec2(0, 0))) {
    // Bodies that are placed have no speed of their own, so Box2D could put them to sleep and
    // leave them out of its solving.
    _world->SetAllowSleeping(false);
    _world->SetContinuousPhysics(false);
}

// Defined here because destroying the list needs the complete Body.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Add(CircleCollider& circle) { _bodies.push_back({.collider = &circle}); }

void PhysicsWorld::Remove(CircleCollider& circle) {
    const auto body = std::ranges::find(_bodies, &circle, &Body::collider);
    if (body == _bodies.end()) return;
    if (body->solid) _world->DestroyBody(body->solid);
    // Update() no longer reaches this node, which would otherwise stay drawn beside its place.
    circle.GetNode().drawOffset = {};
    _bodies.erase(body);
}

void PhysicsWorld::FixedUpdate() {
    for (Body& body : _bodies) body.before = body.collider->GetNode().position;
}

void PhysicsWorld::StepPhysics() {
    ReadNodes();
    _world->Step(Clock::FIXED_DELTA_TIME, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
    MoveNodes();
    ++_stepCount;
    ReportTouches();
}

void PhysicsWorld::Update() {
    // With a share of 0.25 and a stride of (4, 0), the offset is (-3, 0): the node is drawn a
    // quarter of the way into its stride.
    const float lag = 1 - Stage::Instance().PhysicsStepShare();
    for (Body& body : _bodies) body.collider->GetNode().drawOffset = -body.stride * lag;
}

void PhysicsWorld::ReadNodes() {
    for (Body& body : _bodies) {
        const std::optional<Circle> sane = SaneCircleOf(body);
        if (!sane) continue;
        const Circle circle = *sane;
        // A new radius needs a new fixture, and creating it also reads the material, the layer and
        // the Rigidbody again.
        if (!body.solid || circle.radius != body.circle.radius) {
            Create(body, circle);
        } else if (circle.center != body.circle.center) {
            // Reached only if the node has left the place that Box2D last knew, which MoveNodes()
            // keeps up to date for pushed bodies.
            body.solid->SetTransform(ToBox2D(circle.center), 0);
        }
        body.circle = circle;
        if (body.rigidbody && body.rigidbody->mass != body.mass) {
            body.mass = body.rigidbody->mass;
            // The center of mass stays at the circle's center, and there is no inertia, as bodies
            // never turn.
            const b2MassData massData{body.mass, {0, 0}, 0};
            body.solid->SetMassData(&massData);
        }
    }
}

// A node that has strayed out of reach is put back where it last stood within reach. One that never stood there is
// left out of the world, and nothing touches it, until it comes back.
std::optional<Circle> PhysicsWorld::SaneCircleOf(Body& body) {
    Node& node = body.collider->GetNode();
    if (const Circle circle = body.collider->WorldCircle(); IsSane(circle)) {
        body.lastSane = node.position;
        return circle;
    }
    if (!_hasWarned) LogError("A body strayed out of reach, to ({}, {})", node.position.x, node.position.y);
    _hasWarned = true;
    if (body.lastSane) {
        node.position = *body.lastSane;
        // Keeps the jump back out of the stride, which would otherwise be drawn as a long slide.
        body.before = node.position;
        // The remembered position is relative to the parent, so the circle can still be out of
        // reach if the parent or the radius has changed.
        if (const Circle circle = body.collider->WorldCircle(); IsSane(circle)) return circle;
    }
    if (body.solid) _world->DestroyBody(body.solid);
    body.solid = nullptr;
    return std::nullopt;
}

void PhysicsWorld::Create(Body& body, Circle circle) {
    if (body.solid) _world->DestroyBody(body.solid);
    const CircleCollider& collider = *body.collider;
    body.rigidbody = collider.GetNode().Find<Rigidbody>();
    // Makes ReadNodes() send the Rigidbody's mass to the new body, whatever the old one had been
    // told.
    body.mass = 0;

    b2BodyDef solid;
    solid.type = body.rigidbody ? b2_dynamicBody : b2_staticBody;
    solid.position = ToBox2D(circle.center);
    solid.fixedRotation = true;
    body.solid = _world->CreateBody(&solid);

    b2CircleShape shape;
    shape.m_radius = circle.radius;
    b2FixtureDef fixture;
    fixture.shape = &shape;
    fixture.friction = collider.material.friction;
    fixture.restitution = collider.material.bounciness;
    // One bit for each layer, so layer 3 gives 8. The filter has 16 bits, which limits layers to 0
    // to 15.
    fixture.filter.categoryBits = static_cast<uint16>(1 << collider.GetNode().layer);
    // Box2D lets two fixtures collide only if each accepts the other, so of two circles on a layer
    // one with this flag is enough.
    if (collider.passesOwnLayer) fixture.filter.maskBits = static_cast<uint16>(~fixture.filter.categoryBits);
    // TouchFinder gets the collider back from this pointer.
    fixture.userData.pointer = reinterpret_cast<uintptr_t>(body.collider);
    body.solid->CreateFixture(&fixture);
}

void PhysicsWorld::MoveNodes() {
    for (Body& body : _bodies) {
        if (!body.rigidbody || !body.solid) continue;
        Node& node = body.collider->GetNode();
        const Vec2 center = FromBox2D(body.solid->GetPosition());
        // Adds only the push, which leaves the collider's offset out of it: a center that goes
        // from 10 to 10.5 moves the node by 0.5.
        node.position += center - body.circle.center;
        body.circle.center = center;
        // A body that was added after FixedUpdate() has no earlier position and gets a stride of
        // zero.
        body.stride = node.position - body.before.value_or(node.position);
    }
}

void PhysicsWorld::ReportTouches() {
    // A callback may enable and disable colliders.
    for (const Ref<BoxCollider>& box : std::vector(_boxes)) {
        if (!box || !box->onTouch) continue;
        for (const Ref<CircleCollider>& circle : Query(*box)) {
            // Tested for each circle, since the callback before may have stopped the box or the
            // circle.
            if (box->IsRunning() && circle->IsRunning()) RunGuarded([&] { box->onTouch(*circle); });
        }
    }
}

std::vector<Ref<CircleCollider>> PhysicsWorld::Overlaps(const BoxCollider& box) {
    // Nodes may have moved and circles may have been enabled since the last step, and the query
    // sees only what Box2D has been told.
    ReadNodes();
    return Query(box);
}

std::vector<Ref<CircleCollider>> PhysicsWorld::Query(const BoxCollider& box) const {
    TouchFinder finder;
    finder.box = InWorld(box);
    // Half the diagonal covers the box at any angle: a half size of (3, 4) reaches 5 to each side.
    const Vec2 reach(glm::length(finder.box.halfSize));
    _world->QueryAABB(&finder, {ToBox2D(finder.box.center - reach), ToBox2D(finder.box.center + reach)});
    // A member of a local is not moved by a plain return, which would copy the list.
    return std::move(finder.found);
}

}  // namespace platform
