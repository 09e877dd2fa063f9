/*
 * Drives the frames of the node tree. Subscribe lists a component that begins to run under its
 * phases, and Run calls a phase's list, then drops those that have stopped or do not override that
 * step. Requests to destroy a node or change the scene are only noted, and DestroyDoomed and
 * ChangeScene carry them out later, so a phase does not lose nodes halfway. Both go through
 * DestroyNow, which runs OnDisable and OnDestroy before it frees anything.
 */
#include "platform/scene/stage.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/scene/builder.h"

namespace platform {
namespace {

// Gathers the list before any callback runs, since callbacks may change the tree that is being
// walked.
std::vector<Component*> ComponentsOf(const std::vector<Node*>& nodes) {
    std::vector<Component*> components;
    for (Node* top : nodes) {
        top->Walk([&](Node& node) {
            for (const auto& component : node.Components()) components.push_back(component.get());
        });
    }
    return components;
}

}  // namespace

Stage::~Stage() {
    DestroyNow(SceneNodes());
    // With this list empty, the second call of SceneNodes returns the kept nodes, so they go after
    // the scene's own.
    _kept.clear();
    DestroyNow(SceneNodes());
}

void Stage::LoadScene(const std::string& name) { PrepareScene(name)(); }

std::function<void()> Stage::PrepareScene(const std::string& name) {
    // Looked up here so that an unknown name throws to the caller and not in ChangeScene.
    Blueprints::Instance().Scene(name);
    return [this, name] { _nextScene = name; };
}

void Stage::Keep(Node& node) {
    node.SetParent(_root);
    _kept.emplace_back(node);
}

Node& Stage::Instantiate(const std::string& key, Node* parent) {
    return Build(Blueprints::Instance().Template(key), parent ? *parent : _root);
}

Node& Stage::Build(const Blueprint& blueprint, Node& parent) {
    Node& node = parent.AddChild();
    try {
        Builder(blueprint, node).Wake();
    } catch (...) {
        // The returned owner is dropped at once, which destroys the half-built node with all below
        // it.
        node.Detach();
        throw;
    }
    return node;
}

void Stage::Subscribe(Component& component) {
    if (!component._isStarted) _unstarted.emplace_back(component);
    for (size_t phase = 0; phase < PHASE_COUNT; ++phase) {
        // The listed bit stops a component that is disabled and enabled again before the next
        // clean-up from being called twice in a phase.
        if (component._listed[phase] || component._skipped[phase]) continue;
        component._listed.set(phase);
        _subscribers[phase].emplace_back(component);
    }
}

void Stage::RunStarts() {
    // A Start may add components, which lengthens this list; theirs then run in the same pass.
    for (size_t i = 0; i < _unstarted.size(); ++i) {
        Component* component = _unstarted[i].Get();
        // One that has stopped is dropped without its Start; Subscribe queues it again when it
        // next runs.
        if (!component || !component->_isRunning || component->_isStarted) continue;
        component->_isStarted = true;
        RunGuarded([&] { component->Start(); });
    }
    _unstarted.clear();
}

void Stage::RunPhysicsSteps() {
    // Time left over is carried on: if the fixed step were 0.02 and 0.05 had gathered, two steps
    // would run and 0.01 would remain.
    for (_physicsTime += Clock::DeltaTime(); _physicsTime >= Clock::FIXED_DELTA_TIME;) {
        _physicsTime -= Clock::FIXED_DELTA_TIME;
        Run(Phase::FixedUpdate);
        Run(Phase::Physics);
    }
}

void Stage::Run(Phase phase) {
    static constexpr std::array STEPS{&Component::FixedUpdate, &Component::StepPhysics, &Component::Update,
                                      &Component::Animate,     &Component::LateUpdate,  &Component::LayOut};
    RunStarts();
    const auto slot = static_cast<size_t>(phase);
    std::vector<Ref<Component>>& subscribers = _subscribers[slot];
    // Taken before the loop, so components that subscribe during the phase wait for its next run.
    const size_t count = subscribers.size();
    for (size_t i = 0; i < count; ++i) {
        // Layout runs from the newest back, so that children are measured before their parents.
        Component* component = subscribers[phase == Phase::LayOut ? count - 1 - i : i].Get();
        if (component && component->_isRunning && component->_isStarted)
            RunGuarded([&] { (component->*STEPS[slot])(); });
    }
    // The base version of a step has set its skipped bit by now, so a component without an
    // override leaves the list after one call. Clearing the listed bit lets Subscribe add a
    // stopped one again.
    std::erase_if(subscribers, [slot](const Ref<Component>& component) {
        if (!component) return true;
        component->_listed[slot] = component->_isRunning && !component->_skipped[slot];
        return !component->_listed[slot];
    });
}

void Stage::DestroyDoomed() {
    // A node doomed by an OnDestroy in this loop joins the end of the list and goes in the same
    // pass.
    for (size_t i = 0; i < _doomed.size(); ++i) {
        if (Node* node = _doomed[i].Get()) DestroyNow({node});
    }
    _doomed.clear();
}

void Stage::DestroyNow(const std::vector<Node*>& nodes) {
    // Every OnDisable comes before the first OnDestroy, while the whole tree still stands.
    for (Node* node : nodes) node->SetActive(false);
    for (Component* component : ComponentsOf(nodes)) {
        if (component->_isAwake) RunGuarded([&] { component->OnDestroy(); });
    }
    // Those callbacks may have moved one of the nodes below another.
    const std::vector<Ref<Node>> remaining(nodes.begin(), nodes.end());
    for (const Ref<Node>& node : remaining) {
        // If it went with another node of the list, its reference is empty by now.
        if (node) node->Detach();
    }
}

std::vector<Node*> Stage::SceneNodes() const {
    std::vector<Node*> nodes;
    for (const auto& child : _root.Children()) {
        if (std::find(_kept.begin(), _kept.end(), Ref<Node>(*child)) == _kept.end()) nodes.push_back(child.get());
    }
    return nodes;
}

void Stage::ChangeScene() {
    if (!_nextScene) return;
    // Emptied first, so a LoadScene call from a callback below stays as a new request.
    const std::string name = *std::exchange(_nextScene, std::nullopt);
    DestroyNow(SceneNodes());
    EndTasks();
    // Set before the build, so that Awake already sees the new name.
    _sceneName = name;
    _physicsTime = 0;
    RunGuarded([&] { Build(Blueprints::Instance().Scene(name), _root); });
    // The new scene is drawn in this very frame.
    Run(Phase::LayOut);
}

void Stage::SetApplicationPaused(bool isPaused) {
    for (Component* component : ComponentsOf({&_root})) {
        if (component->_isRunning) RunGuarded([&] { component->OnApplicationPause(isPaused); });
    }
}

void Stage::RequestQuit() {
    if (!_mayQuit || _mayQuit()) _isQuitting = true;
}

}  // namespace platform
