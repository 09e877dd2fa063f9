#pragma once

#include <array>

#include "platform/core/singleton.h"
#include "platform/scene/node.h"

namespace platform {

struct Blueprint;

// Owns the scene tree and runs its components. As a TaskOwner it ends its flows with each scene, so a free coroutine
// that takes the stage as its first argument is owned by the scene.
class Stage : public Singleton<Stage>, public TaskOwner {
public:
    Stage() = default;
    ~Stage();

    // The parent of the scene's top nodes and of the kept ones.
    Node& Root() { return _root; }
    const std::string& SceneName() const { return _sceneName; }

    // Replaces the scene at the end of this frame; the last request of a frame wins. Throws for an unknown name.
    void LoadScene(const std::string& name);
    // Reads a scene ahead, and holds it until the returned call activates it.
    [[nodiscard]] std::function<void()> PrepareScene(const std::string& name);
    bool IsChangingScene() const { return _nextScene.has_value(); }
    // Makes the node a top node that outlives scene changes.
    void Keep(Node& node);

    // Makes a copy of a template, at the top of the scene unless a parent is given. Throws ContentError, or
    // std::out_of_range for an unknown key.
    Node& Instantiate(const std::string& key, Node* parent = nullptr);

    // The steps of a frame.
    void RunPhysicsSteps();
    void Run(Phase phase);
    void DestroyDoomed();
    void ChangeScene();
    // How far scaled time has gone from the last physics step to the next, from 0 to 1.
    float PhysicsStepShare() const { return static_cast<float>(_physicsTime) / Clock::FIXED_DELTA_TIME; }

    void SetApplicationPaused(bool isPaused);

    // Asks the quit filter, which may refuse; without one the request is granted.
    void RequestQuit();
    void SetQuitFilter(std::function<bool()> mayQuit) { _mayQuit = std::move(mayQuit); }
    bool IsQuitting() const { return _isQuitting; }

private:
    friend class Component;
    friend class Node;

    void Subscribe(Component& component);
    void RunStarts();
    Node& Build(const Blueprint& blueprint, Node& parent);
    void DestroyNow(const std::vector<Node*>& nodes);
    std::vector<Node*> SceneNodes() const;

    Node _root;
    std::string _sceneName;
    std::optional<std::string> _nextScene;
    std::vector<Ref<Node>> _kept;
    std::vector<Ref<Node>> _doomed;
    std::vector<Ref<Component>> _unstarted;
    std::array<std::vector<Ref<Component>>, PHASE_COUNT> _subscribers;
    double _physicsTime = 0;
    std::function<bool()> _mayQuit;
    bool _isQuitting = false;
};

inline bool IsScene(std::string_view name) { return Stage::Instance().SceneName() == name; }

inline void LoadScene(const std::string& name) { Stage::Instance().LoadScene(name); }

inline Node& Instantiate(const std::string& key, Node* parent = nullptr) {
    return Stage::Instance().Instantiate(key, parent);
}

// Gives the component on the copy's root.
template <class T>
T& Instantiate(const std::string& key, Node* parent = nullptr) {
    return Instantiate(key, parent).Get<T>();
}

}  // namespace platform
