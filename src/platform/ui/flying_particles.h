#pragma once

#include "platform/render/visual.h"

namespace platform {

// Icons that burst from the node and then fly to a target, one after another, in scaled time. Whenever it is enabled
// it sends a burst that brings `count`: an icon each, up to a thousand in flight. Beyond that the icons share what the
// burst brings, so that fewer fly but every one of `count` arrives; with a thousand flying already, the last of them
// takes the burst along. `onArrive` runs once an icon, and `Arriving` tells it what that icon brings. When they arrive
// never depends on chance.
class FlyingParticles : public Graphic {
public:
    int count = 12;
    Ref<Node> target;

    // Shows the node; if icons are flying already, sends another burst after them.
    void Play();
    // The icons on their way.
    size_t InFlight() const { return _icons.size(); }
    // While `onArrive` runs: what the icon that has just arrived brings, 1 unless the icons share a burst.
    int Arriving() const { return _arriving; }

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
        int brings;
    };

    void Send();

    const Sprite* sprite = nullptr;
    float width = 52;
    float spread = 150;
    Action onArrive;
    Action onFinish;

    std::vector<Icon> _icons;
    int _arriving = 0;
};

}  // namespace platform
