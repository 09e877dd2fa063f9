#pragma once

#include "platform/anim/clips.h"
#include "platform/scene/binder.h"

namespace platform {

// Plays the clips of one set on the nodes at and below its own. Whenever it is enabled it starts the set's first clip.
// A clip's events call handlers on its node or above it.
class Animator : public Component {
public:
    // 0 freezes it.
    float speed = 1;

    // From the start. Throws std::out_of_range for a clip that the set lacks.
    void Play(std::string_view clipName);
    const Clip& CurrentClip() const { return *_clip; }
    const ClipSet& Clips() const { return *clips; }

protected:
    void Bind(Binder& binder) override;
    void OnEnable() override;
    void Animate() override;

private:
    struct Target {
        Ref<Node> node;
        Property property;
        // The property's value as the markup set it.
        Vec2 rest;
    };

    void Play(const Clip& clip);
    void Pose();
    bool FireEvents();
    static void Set(const Target& target, float value);

    const ClipSet* clips = nullptr;
    bool unscaled = false;

    std::vector<Target> _targets;
    const Clip* _clip = nullptr;
    float _time = 0;
    size_t _nextEvent = 0;
    unsigned _plays = 0;
};

}  // namespace platform
