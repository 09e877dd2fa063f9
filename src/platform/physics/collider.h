#pragma once

#include <cmath>
#include <functional>
#include <vector>

#include "platform/scene/binder.h"

namespace platform {

struct Circle {
    Vec2 center{};
    float radius = 0;
};

// From rim to rim; negative when they overlap.
inline float Distance(Circle a, Circle b) { return glm::distance(a.center, b.center) - a.radius - b.radius; }

// A unit vector; zero when the points are as good as one.
inline Vec2 DirectionTo(Vec2 from, Vec2 to) {
    const float distance = glm::distance(from, to);
    return distance > 0.00001f ? (to - from) / distance : Vec2();
}

struct PhysicsMaterial {
    float friction = 0;
    float bounciness = 0;
};

// "friction bounciness".
void ParseValue(std::string_view text, PhysicsMaterial& material);

// Lets the CircleCollider of its node be pushed. The ground is seen from above: there is no gravity, drag or spin.
class Rigidbody : public Component {
public:
    float mass = 1;
};

// A solid circle in the scene's PhysicsWorld, if there is one; it stands firm unless the node has a Rigidbody.
// The node's own scale sizes and mirrors it. The material, the node's layer and its Rigidbody are read at the first
// step after it is enabled.
class CircleCollider : public Component {
public:
    float radius = 0.5f;
    Vec2 offset{};
    PhysicsMaterial material;

    Circle WorldCircle() const {
        const Node& node = GetNode();
        return {node.WorldPosition() + offset * node.scale, radius * std::abs(node.scale.x)};
    }
    float DistanceTo(const CircleCollider& other) const { return Distance(WorldCircle(), other.WorldCircle()); }

protected:
    void Bind(Binder& binder) override { BIND(radius, offset, material, passesOwnLayer); }
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    // Bodies on the node's layer walk through it.
    bool passesOwnLayer = false;
};

// An area that follows its node's transform, pushes nothing, and finds the circles in it.
class BoxCollider : public Component {
public:
    // The box, in the node's units; the node's own `size` is another thing.
    Vec2 area{1, 1};
    Vec2 offset{};
    // Makes it a trigger: called after each physics step, while it runs, for every circle that it touches.
    std::function<void(CircleCollider&)> onTouch;

    // The circles that it touches now. Throws std::logic_error without a PhysicsWorld.
    std::vector<Ref<CircleCollider>> Overlaps() const;

protected:
    void Bind(Binder& binder) override { BIND(area, offset); }
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace platform
