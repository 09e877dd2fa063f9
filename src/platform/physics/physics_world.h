#pragma once

#include <memory>
#include <optional>

#include "platform/core/singleton.h"
#include "platform/physics/collider.h"

class b2World;

namespace platform {

// Pushes overlapping circles apart, reports triggers, and smooths the pictures of bodies between steps. The nodes hold
// the positions: move one as you like, within a million units of the origin; one that strays beyond, or to no number,
// is put back where it last stood within reach. Put it in the scene before anything that moves a body in FixedUpdate.
class PhysicsWorld : public Component, public Singleton<PhysicsWorld> {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    // Tells a cache of positions when it is stale.
    int64_t StepCount() const { return _stepCount; }

protected:
    void FixedUpdate() override;
    void StepPhysics() override;
    void Update() override;

private:
    friend class BoxCollider;
    friend class CircleCollider;
    struct Body;

    void Add(CircleCollider& circle);
    void Remove(CircleCollider& circle);
    void Add(BoxCollider& box) { _boxes.emplace_back(box); }
    void Remove(BoxCollider& box) { std::erase(_boxes, Ref<BoxCollider>(box)); }
    std::vector<Ref<CircleCollider>> Overlaps(const BoxCollider& box);

    void ReadNodes();
    std::optional<Circle> SaneCircleOf(Body& body);
    void Create(Body& body, Circle circle);
    void MoveNodes();
    void ReportTouches();
    std::vector<Ref<CircleCollider>> Query(const BoxCollider& box) const;

    std::unique_ptr<b2World> _world;
    std::vector<Body> _bodies;
    std::vector<Ref<BoxCollider>> _boxes;
    int64_t _stepCount = 0;
    bool _hasWarned = false;
};

}  // namespace platform
