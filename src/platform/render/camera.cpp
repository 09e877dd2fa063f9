/*
 * Moves an iris over the screen and fades out a shake, both in unscaled time. Each transition ends
 * the running tasks first, so that two never move _openness at once. Draw turns _openness into a
 * hole, and draws nothing once it reaches 1.
 */
#include "platform/render/camera.h"

#include <algorithm>
#include <cmath>

#include "platform/core/random.h"

namespace platform {
namespace {

constexpr Color IRIS_COLOR{0.18f, 0.15f, 0.25f};
constexpr float SHAKE_SECONDS = 0.25f;

}  // namespace

Task<> Camera::TransitionEnter() {
    EndTasks();
    return MoveIris(0, 1);
}

Task<> Camera::TransitionExit() {
    EndTasks();
    // Starts from where the iris stands, so that closing during an opening makes no jump.
    return MoveIris(_openness, 0);
}

Task<> Camera::MoveIris(float from, float to) {
    for (float time = 0; time < transitionTime; time += Clock::UnscaledDeltaTime()) {
        _openness = std::lerp(from, to, time / transitionTime);
        co_await NextFrame();
    }
    _openness = to;
}

void Camera::Shake(int preset) {
    _shakeStrength = shakeStrengths.at(preset);
    _shakeLeft = SHAKE_SECONDS;
}

void Camera::Animate() {
    _shakeLeft = std::max(0.0f, _shakeLeft - Clock::UnscaledDeltaTime());
    const float strength = _shakeStrength * _shakeLeft / SHAKE_SECONDS;
    _shakeOffset = strength > 0 ? Heading(Random::Looks().Range(0, 360)) * strength : Vec2();
}

void Camera::Affect(DrawState& state) const {
    state.layer = SortingLayer::Overlay;
    state.opensGroup = true;
}

void Camera::Draw(Painter& painter, const DrawState&) {
    if (_openness >= 1) return;
    const Vec2 half = Screen::Instance().size / 2.0f;
    // At openness 1 the radius would reach the corners. It eases out: 0.5 already gives 0.75 of
    // it.
    painter.DrawHole({-half, half}, {}, glm::length(half) * _openness * (2 - _openness), {.color = IRIS_COLOR});
}

}  // namespace platform
