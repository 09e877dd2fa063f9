#pragma once

#include "platform/render/particle_system.h"
#include "shell/prelude.h"

namespace shell {

// Sparkles under each tap, in every scene.
class TouchEffect : public Component, public Singleton<TouchEffect> {
protected:
    void Bind(Binder& binder) override { BIND(emitter); }
    void Awake() override;
    void Update() override;

private:
    Task<> CheckCanTouch();

    Ref<ParticleSystem> emitter;

    UtcTime _downTime{};
    bool _isCanTouch = true;
};

}  // namespace shell
