#pragma once

#include "platform/anim/tween.h"

namespace platform {

BOOST_DEFINE_ENUM_CLASS(Motion, Move, Scale, Rotate, Fade, Punch)

// A tween of its node, set in markup: an idle bob or spin, or a punch that code restarts.
class TweenAnimation : public Component {
public:
    void Restart();
    void Pause() { _tween.Pause(); }
    void Play();

protected:
    void Bind(Binder& binder) override { BIND(motion, amount, duration, ease, repeat, autoPlay, unscaled); }
    void OnEnable() override;
    void OnDisable() override { Pause(); }

private:
    Tween Make() const;

    Motion motion = Motion::Punch;
    // How far it moves, turns or punches; or the scale or opacity that it reaches.
    Vec2 amount{};
    float duration = 1;
    Ease ease = Ease::InOutSine;
    Repeat repeat = Repeat::Once;
    bool autoPlay = true;
    bool unscaled = false;

    Tween _tween;
};

}  // namespace platform
