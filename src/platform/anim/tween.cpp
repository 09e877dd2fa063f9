/*
 * Moves values over time and builds the usual changes for nodes and graphics. A handle and the
 * list in Tweens share one State, so settings made after construction still reach a tween that is
 * already listed. Tweens::Step advances the listed tweens: each adds the clock's delta to its
 * time, eases its share of the way and hands that to `apply`, a closure that writes to the target.
 * Tweens that no longer play leave the list, and Play puts them back.
 */
#include "platform/anim/tween.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <vector>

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
    bool isFrom = false;
    bool isPlaying = false;
    // Whether Tweens holds a handle to this state. Without it, Play could list the state twice,
    // and it would then advance twice in each step.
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

Tween& Tween::SetFrom(bool isFrom) {
    _state->isFrom = isFrom;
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

// The life check guards the references that the `apply` closures hold: Tweens::Step asks this
// right before each step, so none runs once its target is gone.
bool Tween::IsPlaying() const { return _state && _state->isPlaying && _state->target.IsAlive(); }

void Tween::Restart() {
    _state->time = 0;
    Play();
}

void Tween::Pause() {
    if (_state) _state->isPlaying = false;
}

// Carries on from the current time. A tween paused and played again before the next Tweens::Step
// is still listed, so only its flag changes.
void Tween::Play() {
    _state->isPlaying = true;
    if (!std::exchange(_state->isListed, true)) Tweens::Instance()._listed.push_back(*this);
}

// Holds the state rather than the handle, so the wait may outlive the handle. Pausing does not end
// it.
Wait Tween::Finished() const {
    return Until([state = _state] { return !state->target.IsAlive() || state->time >= state->duration; });
}

void Tween::Step() {
    State& state = *_state;
    state.time += state.isUnscaled ? Clock::UnscaledDeltaTime() : Clock::DeltaTime();
    if (state.repeat != Repeat::Once) {
        // With a duration of 2, a loop wraps at 2 and a yoyo at 4, there and back. The remainder
        // is kept, so no time is lost at the wrap.
        state.time = std::fmod(state.time, state.duration * (state.repeat == Repeat::Yoyo ? 2.0f : 1.0f));
    }
    const bool isComplete = state.repeat == Repeat::Once && state.time >= state.duration;
    // The fold runs a yoyo's second half backwards: time 3 of duration 2 gives 1 - |1 - 1.5| =
    // 0.5. A completed tween must bypass it, since time 2.4 would fold back to 0.8 and miss the
    // end.
    const float share = isComplete ? 1 : Eased(state.ease, 1 - std::abs(1 - state.time / state.duration));
    state.apply(state.isFrom ? 1 - share : share);
    if (state.onUpdate) state.onUpdate();
    if (!isComplete) return;
    // Cleared before the callback, so that a Restart made there holds: the state is still listed,
    // and the clean-up in Tweens::Step then finds it playing.
    state.isPlaying = false;
    if (state.onComplete) state.onComplete();
}

// The count is taken up front, so a tween that a callback adds to the list gets its first step in
// the next call.
void Tweens::Step() {
    // Copies, since a callback may start more tweens.
    for (size_t i = 0, count = _listed.size(); i < count; ++i) {
        if (Tween tween = _listed[i]; tween.IsPlaying()) RunGuarded([&] { tween.Step(); });
    }
    // The predicate also stores its answer in isListed, which is how a later Play knows that it
    // must list the tween again.
    std::erase_if(_listed, [](const Tween& tween) { return !(tween._state->isListed = tween.IsPlaying()); });
}

namespace {

// The start is captured when the tween is made, so a restart returns to that value. The closure
// keeps a reference to `field`, which must therefore live as long as `target`.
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

namespace {

// Evenly spaced in time; an eased share outside [0, 1] carries on along the first or last leg.
Vec2 AlongPath(const std::vector<Vec2>& points, float share) {
    const auto legs = static_cast<float>(points.size() - 1);
    const float place = share * legs;
    // With 3 legs, a share of 0.5 lies at place 1.5, halfway along leg 1. A share of 1 lies at
    // place 3; the clamp keeps it on leg 2 with a weight of 1, so points[leg + 1] stays in range.
    const auto leg = static_cast<size_t>(std::clamp(std::floor(place), 0.0f, legs - 1));
    return glm::mix(points[leg], points[leg + 1], place - static_cast<float>(leg));
}

// From rest, out, back through rest and so on, ending at rest.
std::vector<Vec2> PunchPath(Vec2 punch, int vibrato, float elasticity) {
    const int swings = std::max(vibrato, 1);
    std::vector<Vec2> points{Vec2(0)};
    for (int swing = 0; swing < swings; ++swing) {
        // Four swings with an elasticity of 0.5 reach 1, -0.375, 0.5 and -0.125 times the punch.
        const float dying = static_cast<float>(swings - swing) / static_cast<float>(swings);
        const bool isBack = swing % 2 == 1;
        points.push_back(punch * (isBack ? -elasticity * dying : dying));
    }
    points.push_back(Vec2(0));
    return points;
}

std::vector<Vec2> ShakePath(Seconds duration, const Shake& shake) {
    // The small addend keeps a product that lands just below a whole number from losing a jump to
    // truncation. The minimum of 2 gives at least one point off the rest and keeps the divisor
    // below from being zero.
    const int jumps = std::max(2, static_cast<int>(static_cast<float>(shake.vibrato * duration.count()) + 0.001f));
    std::vector<Vec2> points{Vec2(0)};
    float heading = Random::Looks().Range(0, 360);
    for (int jump = 1; jump < jumps; ++jump) {
        // Of 5 jumps, the four that leave the rest have 1, 0.75, 0.5 and 0.25 of the strength.
        const float dying = shake.fadeOut ? static_cast<float>(jumps - jump) / static_cast<float>(jumps - 1) : 1;
        points.push_back(Heading(heading) * shake.strength * dying);
        heading += 180 + Random::Looks().Range(-shake.randomness, shake.randomness);
    }
    points.push_back(Vec2(0));
    return points;
}

}  // namespace

Tween TweenPunchScale(Node& node, Vec2 punch, Seconds duration, int vibrato, float elasticity) {
    return {node, duration, [&node, rest = node.scale, path = PunchPath(punch, vibrato, elasticity)](float share) {
                node.scale = rest + AlongPath(path, share);
            }};
}

Tween TweenShake(Node& node, Seconds duration, const Shake& shake) {
    const auto jump = [&node, rest = node.position, path = ShakePath(duration, shake),
                       snapping = shake.snapping](float share) {
        const Vec2 position = rest + AlongPath(path, share);
        node.position = snapping ? glm::round(position) : position;
    };
    // The default OutQuad would crowd the jumps into the beginning.
    return Tween(node, duration, jump).SetEase(Ease::Linear);
}

}  // namespace platform
