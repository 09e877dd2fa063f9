#pragma once

#include <bitset>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/ref.h"
#include "platform/core/task.h"

namespace platform {

class Binder;
class Node;

// The steps of a frame that components take part in, in their order.
enum class Phase { FixedUpdate, Physics, Update, Animate, LateUpdate, LayOut };
inline constexpr size_t PHASE_COUNT = 6;

// A member function that markup and clips can call by name.
struct Handler {
    std::string_view name;
    // Parses the argument, which may throw, and gives the call.
    std::function<std::function<void()>(std::string_view argument)> prepare;
};

// A behaviour on a node, which owns it. Its member coroutines end when it is destroyed, not when it is disabled.
// An exception in a life-cycle step is reported and ends that step alone.
class Component : public Referable, public TaskOwner {
public:
    virtual ~Component() = default;

    Node& GetNode() const { return *_node; }
    // Shorthands for the node's active flag.
    void SetShown(bool isShown);
    bool IsShown() const;

    // A component runs while it is enabled and its node, with every node above it, is active.
    void SetEnabled(bool isEnabled);
    bool IsRunning() const { return _isRunning; }

    // Whether it draws, which each frame's drawing asks of every component without a cast.
    bool IsDrawing() const { return _isDrawing; }

    const Handler* FindHandler(std::string_view name) const;
    // What tells it from its twins, for buttons that share a handler.
    virtual std::optional<int> Index() const { return std::nullopt; }

protected:
    struct Drawing {};
    Component() = default;
    // For the base of the components that draw alone.
    explicit Component(Drawing) : _isDrawing(true) {}

    // Names the fields that markup fills and the handlers that it calls: see BIND and BIND_HANDLERS.
    virtual void Bind(Binder&) {}
    // On creation, once all that is created with it is bound; also on an inactive node.
    virtual void Awake() {}
    virtual void OnEnable() {}
    // Once, before the first frame in which it runs.
    virtual void Start() {}
    // An override of the next six must not call the version here, which unsubscribes.
    virtual void FixedUpdate() { Skip(Phase::FixedUpdate); }
    virtual void StepPhysics() { Skip(Phase::Physics); }
    virtual void Update() { Skip(Phase::Update); }
    virtual void Animate() { Skip(Phase::Animate); }
    virtual void LateUpdate() { Skip(Phase::LateUpdate); }
    virtual void LayOut() { Skip(Phase::LayOut); }
    // The app goes to the background, or comes back.
    virtual void OnApplicationPause(bool /*isPaused*/) {}
    virtual void OnDisable() {}
    // Everything that is destroyed with it still exists.
    virtual void OnDestroy() {}

private:
    friend class Binder;
    friend class Builder;
    friend class Node;
    friend class Stage;

    void Skip(Phase phase) { _skipped.set(static_cast<size_t>(phase)); }
    void Wake();
    void SyncRunning();

    Node* _node = nullptr;
    std::vector<Handler> _handlers;
    std::bitset<PHASE_COUNT> _skipped;
    std::bitset<PHASE_COUNT> _listed;
    bool _isEnabled = true;
    bool _isAwake = false;
    bool _isRunning = false;
    bool _isStarted = false;
    bool _isDrawing = false;
};

}  // namespace platform
