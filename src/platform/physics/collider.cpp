/*
 * Enters colliders in the PhysicsWorld when they are enabled and takes them out when they are
 * disabled. Without a world both do nothing.
 */
#include "platform/physics/collider.h"

#include "platform/physics/physics_world.h"

namespace platform {

void ParseValue(std::string_view text, PhysicsMaterial& material) {
    // Borrows the format of a Vec2: x becomes the friction and y the bounciness.
    Vec2 pair;
    ParseValue(text, pair);
    material = {pair.x, pair.y};
}

void CircleCollider::OnEnable() {
    if (PhysicsWorld::HasInstance()) PhysicsWorld::Instance().Add(*this);
}

void CircleCollider::OnDisable() {
    // The world may be gone before its colliders.
    if (PhysicsWorld::HasInstance()) PhysicsWorld::Instance().Remove(*this);
}

std::vector<Ref<CircleCollider>> BoxCollider::Overlaps() const { return PhysicsWorld::Instance().Overlaps(*this); }

void BoxCollider::OnEnable() {
    if (PhysicsWorld::HasInstance()) PhysicsWorld::Instance().Add(*this);
}

void BoxCollider::OnDisable() {
    if (PhysicsWorld::HasInstance()) PhysicsWorld::Instance().Remove(*this);
}

}  // namespace platform
