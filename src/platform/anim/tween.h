#pragma once

#include <memory>

#include "platform/anim/ease.h"
#include "platform/core/singleton.h"
#include "platform/render/visual.h"

namespace platform {

BOOST_DEFINE_ENUM_CLASS(Repeat, Once, Loop, Yoyo)

// A handle to a change over time. The change runs without the handle, from its creation until it completes or its
// target is destroyed; keep the handle to restart it. A default-made handle is not playing and must not be restarted.
class Tween {
public:
    Tween() = default;
    // `apply` gets the eased share of the way. It and the callbacks run only while the target exists.
    Tween(const Referable& target, Seconds duration, std::function<void(float)> apply);

    // OutQuad and scaled time unless changed.
    Tween& SetEase(Ease ease);
    Tween& SetUnscaled(bool isUnscaled = true);
    Tween& SetRepeat(Repeat repeat);
    // Plays from the end to the start: a move to a point starts at that point and comes back.
    Tween& SetFrom(bool isFrom = true);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);

    explicit operator bool() const { return _state != nullptr; }
    bool IsPlaying() const;
    void Restart();
    void Pause();
    void Play();
    // Until it has completed or its target is gone.
    Wait Finished() const;

private:
    friend class Tweens;
    struct State;

    void Step();

    std::shared_ptr<State> _state;
};

// Steps the playing tweens.
class Tweens : public Singleton<Tweens> {
public:
    void Step();

private:
    friend class Tween;
    std::vector<Tween> _listed;
};

// Each starts from the value that its target has now.
Tween TweenMove(Node& node, Vec2 to, Seconds duration);
Tween TweenScale(Node& node, Vec2 to, Seconds duration);
Tween TweenRotateBy(Node& node, float degrees, Seconds duration);
Tween TweenFade(Node& node, float alpha, Seconds duration);
Tween TweenColor(Graphic& graphic, Color to, Seconds duration);
// Swings the scale out by `punch` and across its rest, `vibrato` swings in all, dying away evenly to rest. A swing back
// reaches `elasticity` of what a swing out would at that point: 0 punches out and straight back. The time is shared
// evenly between the legs of the way.
Tween TweenPunchScale(Node& node, Vec2 punch, Seconds duration, int vibrato, float elasticity);

struct Shake {
    float strength = 1;
    // Jumps a second.
    int vibrato = 10;
    // How far in degrees each jump may turn from straight back across the rest.
    float randomness = 90;
    // To whole units.
    bool snapping = false;
    // The jumps shrink to nothing by the end; otherwise they keep their strength and only the last returns to rest.
    bool fadeOut = true;
};
// Jumps the position about its rest, evenly in time and in directions from the looks' random stream.
Tween TweenShake(Node& node, Seconds duration, const Shake& shake);

}  // namespace platform
