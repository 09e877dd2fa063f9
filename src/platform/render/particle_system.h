#pragma once

#include "platform/render/visual.h"

namespace platform {

// Sprites thrown from the node's rectangle, for looks alone. Lengths are in the node's units, and a pair of numbers is
// a range to draw from.
class ParticleSystem : public Graphic {
public:
    // Throws the burst, and starts the stream anew.
    void Play();

    void Draw(Painter& painter, const DrawState& state) override;

protected:
    void Bind(Binder& binder) override;
    void OnEnable() override;
    void OnDisable() override { _particles.clear(); }
    void Animate() override;

private:
    struct Particle {
        const Sprite* sprite;
        Color color;
        Vec2 position;
        Vec2 velocity;
        float rotation;
        float spin;
        float width;
        float age;
        float life;
    };

    void Emit();

    std::vector<const Sprite*> sprites;
    std::vector<Color> colors{WHITE};
    bool playOnEnable = true;
    bool unscaled = false;
    int burst = 0;
    // Particles a second, for `duration` seconds or, when that is 0, for good.
    float rate = 0;
    float duration = 0;
    Vec2 life{1, 1};
    Vec2 speed{};
    Vec2 angle{0, 360};
    Vec2 spin{};
    Vec2 width{1, 1};
    // The width at the end of a life, as a share of that at its start.
    float endScale = 1;
    float gravity = 0;
    float drag = 0;
    // The share of a life after which a particle fades out.
    float fadeFrom = 0.6f;
    bool faceMotion = false;

    std::vector<Particle> _particles;
    std::optional<float> _streamTime;
    float _owed = 0;
};

}  // namespace platform
