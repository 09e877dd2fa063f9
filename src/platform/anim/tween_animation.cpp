#include "platform/anim/tween_animation.h"

namespace platform {

void TweenAnimation::OnEnable() {
    if (autoPlay) Restart();
}

void TweenAnimation::Restart() {
    if (!_tween) _tween = Make().SetRepeat(repeat).SetUnscaled(unscaled);
    _tween.Restart();
}

void TweenAnimation::Play() { _tween ? _tween.Play() : Restart(); }

Tween TweenAnimation::Make() const {
    Node& node = GetNode();
    const Seconds length(duration);
    switch (motion) {
        case Motion::Move: return TweenMove(node, node.position + amount, length).SetEase(ease);
        case Motion::Scale: return TweenScale(node, amount, length).SetEase(ease);
        case Motion::Rotate: return TweenRotateBy(node, amount.x, length).SetEase(ease);
        case Motion::Fade: return TweenFade(node, amount.x, length).SetEase(ease);
        case Motion::Punch: break;
    }
    // Out and back once, at an even pace: these are small touches of the screens, which need no more.
    return TweenPunchScale(node, amount, length, 2, 1).SetEase(Ease::Linear);
}

}  // namespace platform
