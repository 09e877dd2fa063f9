#pragma once

#include "platform/core/singleton.h"
#include "platform/render/visual.h"

namespace platform {

// The world's origin is the middle of the screen, which is 11.25 world units wide.
inline constexpr float CANVAS_UNITS_PER_WORLD_UNIT = 64;
inline constexpr float ART_UNITS_PER_WORLD_UNIT = 100;

// The size of the canvas, which the app keeps in step with the window.
class Screen : public Singleton<Screen> {
public:
    Vec2 size{720, 1280};
};

// The scene's camera: it shakes the world, and opens and closes an iris over everything.
class Camera : public Visual, public Singleton<Camera> {
public:
    // In unscaled time. A transition that another one replaces never finishes.
    Task<> TransitionEnter();
    Task<> TransitionExit();
    // How far the iris is open, from 0 to 1.
    float Openness() const { return _openness; }

    void Shake(int preset);
    void StopShaking() { _shakeLeft = 0; }
    // In canvas units.
    Vec2 ShakeOffset() const { return _shakeOffset; }

    void Affect(DrawState& state) const override;
    void Draw(Painter& painter, const DrawState& state) override;

protected:
    void Bind(Binder& binder) override { BIND(transitionTime, shakeStrengths); }
    void Animate() override;

private:
    Task<> MoveIris(float from, float to);

    float transitionTime = 0.5f;
    // By preset, in canvas units.
    std::vector<float> shakeStrengths;

    float _openness = 1;
    float _shakeStrength = 0;
    float _shakeLeft = 0;
    Vec2 _shakeOffset{};
};

}  // namespace platform
