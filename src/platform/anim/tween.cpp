#include "platform/anim/tween.h"

#include <cmath>
#include <glm/common.hpp>
#include <numbers>

#include "platform/core/log.h"
#include "platform/core/random.h"

namespace platform {

struct Tween::State {
    LifeToken target;
    float duration;
    std::function<void(float)> apply;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
    Ease ease = Ease::OutQuad;
    Repeat repeat = Repeat::Once;
    float time = 0;
    bool isUnscaled = false;
    bool isPlaying = false;
    bool isListed = false;
};

Tween::Tween(const Referable& target, Seconds duration, std::function<void(float)> apply)
    : _state(std::make_shared<State>(
          State{target.ExistenceToken(), static_cast<float>(duration.count()), std::move(apply)})) {
    Play();
}

Tween& Tween::SetEase(Ease ease) {
    _state->ease = ease;
    return *this;
}

Tween& Tween::SetUnscaled(bool isUnscaled) {
    _state->isUnscaled = isUnscaled;
    return *this;
}

Tween& Tween::SetRepeat(Repeat repeat) {
    _state->repeat = repeat;
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    _state->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    _state->onComplete = std::move(callback);
    return *this;
}

bool Tween::IsPlaying() const { return _state && _state->isPlaying && _state->target.IsAlive(); }

void Tween::Restart() {
    _state->time = 0;
    Play();
}

void Tween::Pause() {
    if (_state) _state->isPlaying = false;
}

void Tween::Play() {
    _state->isPlaying = true;
    if (!std::exchange(_state->isListed, true)) Tweens::Instance()._listed.push_back(*this);
}

Wait Tween::Finished() const {
    return Until([state = _state] { return !state->target.IsAlive() || state->time >= state->duration; });
}

void Tween::Step() {
    State& state = *_state;
    state.time += state.isUnscaled ? Clock::UnscaledDeltaTime() : Clock::DeltaTime();
    if (state.repeat != Repeat::Once) {
        state.time = std::fmod(state.time, state.duration * (state.repeat == Repeat::Yoyo ? 2.0f : 1.0f));
    }
    const bool isComplete = state.repeat == Repeat::Once && state.time >= state.duration;
    state.apply(isComplete ? 1 : Eased(state.ease, 1 - std::abs(1 - state.time / state.duration)));
    if (state.onUpdate) state.onUpdate();
    if (!isComplete) return;
    state.isPlaying = false;
    if (state.onComplete) state.onComplete();
}

void Tweens::Step() {
    // Copies, since a callback may start more tweens.
    for (size_t i = 0, count = _listed.size(); i < count; ++i) {
        if (Tween tween = _listed[i]; tween.IsPlaying()) RunGuarded([&] { tween.Step(); });
    }
    std::erase_if(_listed, [](const Tween& tween) { return !(tween._state->isListed = tween.IsPlaying()); });
}

namespace {

template <class Value>
Tween TweenField(const Referable& target, Value& field, Value to, Seconds duration) {
    return {target, duration, [&field, from = field, to](float share) { field = glm::mix(from, to, share); }};
}

}  // namespace

Tween TweenMove(Node& node, Vec2 to, Seconds duration) { return TweenField(node, node.position, to, duration); }

Tween TweenScale(Node& node, Vec2 to, Seconds duration) { return TweenField(node, node.scale, to, duration); }

Tween TweenRotateBy(Node& node, float degrees, Seconds duration) {
    return TweenField(node, node.rotation, node.rotation + degrees, duration);
}

Tween TweenFade(Node& node, float alpha, Seconds duration) { return TweenField(node, node.alpha, alpha, duration); }

Tween TweenColor(Graphic& graphic, Color to, Seconds duration) {
    return {graphic, duration,
            [&graphic, from = graphic.color, to](float share) { graphic.color = Lerp(from, to, share); }};
}

Tween TweenPunchScale(Node& node, Vec2 punch, Seconds duration) {
    const auto swing = [&node, rest = node.scale, punch](float share) {
        // The fading sine peaks at about three quarters.
        node.scale = rest + punch * (std::sin(share * 2 * std::numbers::pi_v<float>) * (1 - share) / 0.75f);
    };
    return Tween(node, duration, swing).SetEase(Ease::Linear);
}

Tween TweenShake(Node& node, float strength, Seconds duration) {
    const auto jitter = [&node, rest = node.position, strength](float share) {
        node.position = rest + Heading(Random::Looks().Range(0, 360)) * strength * (1 - share);
    };
    return Tween(node, duration, jitter).SetEase(Ease::Linear);
}

}  // namespace platform
