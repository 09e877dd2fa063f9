#pragma once

#include "platform/render/visual.h"

namespace platform {

// Icons that burst from the node and then fly to a target, one after another, in scaled time. It sends `count` of them
// whenever it is enabled, but never has more than a thousand in flight: what is asked for beyond that is logged and
// not sent. When they arrive never depends on chance.
class FlyingParticles : public Graphic {
public:
    int count = 12;
    Ref<Node> target;

    // Shows the node; if icons are flying already, sends another burst after them.
    void Play();
    // The icons on their way.
    size_t InFlight() const { return _icons.size(); }

    void Draw(Painter& painter, const DrawState& state) override;

protected:
    void Bind(Binder& binder) override;
    void OnEnable() override { Send(); }
    void OnDisable() override { _icons.clear(); }
    void Animate() override;

private:
    struct Icon {
        Vec2 scatter;
        float age;
        float takeOff;
    };

    void Send();

    const Sprite* sprite = nullptr;
    float width = 52;
    float spread = 150;
    Action onArrive;
    Action onFinish;

    std::vector<Icon> _icons;
};

}  // namespace platform
