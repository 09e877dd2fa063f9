/*
 * Throws particles in a burst and a steady stream, moves them and draws them until their lives
 * end. Play throws the burst and starts the stream's clock; without that clock Animate emits
 * nothing new. Size and opacity aren't stored but worked out in Draw from the age that Animate
 * advances.
 */
#include "platform/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "platform/core/random.h"

namespace platform {
namespace {

float Within(Vec2 range) { return Random::Looks().Range(range.x, range.y); }

template <class T>
const T& OneOf(const std::vector<T>& choices) {
    // Needs at least one choice, so sprites and colors must not be empty when a particle is
    // emitted.
    return choices[Random::Looks().Below(static_cast<int>(choices.size()))];
}

}  // namespace

void ParticleSystem::Bind(Binder& binder) {
    Graphic::Bind(binder);
    BIND(sprites, colors, playOnEnable, unscaled, burst, rate, duration, life, speed, angle, spin, width, endScale,
         gravity, drag, fadeFrom, faceMotion);
}

void ParticleSystem::OnEnable() {
    if (playOnEnable) Play();
}

void ParticleSystem::Play() {
    _streamTime = 0;
    for (int i = 0; i < burst; ++i) Emit();
}

void ParticleSystem::Emit() {
    const Rect area = GetNode().LocalRect();
    const float heading = Within(angle);
    // Without a spin range particles start upright; with one they start at a random turn.
    const float anyTurn = spin == Vec2() ? 0 : Within({0, 360});
    _particles.push_back({.sprite = OneOf(sprites),
                          .color = OneOf(colors),
                          .position = {Within({area.min.x, area.max.x}), Within({area.min.y, area.max.y})},
                          .velocity = Heading(heading) * Within(speed),
                          .rotation = faceMotion ? heading : anyTurn,
                          .spin = Within(spin),
                          .width = Within(width),
                          .age = 0,
                          .life = Within(life)});
}

void ParticleSystem::Animate() {
    const float step = unscaled ? Clock::UnscaledDeltaTime() : Clock::DeltaTime();
    if (_streamTime && (duration == 0 || *_streamTime < duration)) {
        *_streamTime += step;
        // Fractions carry over to later frames: 30 a second at a step of 0.05 owes 1.5, so one is
        // thrown and 0.5 is kept.
        for (_owed += rate * step; _owed >= 1; --_owed) Emit();
    }
    for (Particle& particle : _particles) {
        particle.age += step;
        // Dividing slows a particle without ever turning it back, however long the step: a drag of
        // 2 over 0.5 seconds halves the velocity.
        particle.velocity = particle.velocity / (1 + drag * step) - Vec2(0, gravity * step);
        particle.position += particle.velocity * step;
        particle.rotation = faceMotion ? AngleOf(particle.velocity) : particle.rotation + particle.spin * step;
    }
    // Survivors are younger than their life, so their share in Draw stays below 1.
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

void ParticleSystem::Draw(Painter& painter, const DrawState& state) {
    for (const Particle& particle : _particles) {
        const float share = particle.age / particle.life;
        // A width of 40 with an endScale of 0.5 is 30 at half a life; for a sprite 60 wide that is
        // a scale of 0.5 on both axes.
        const float scale = particle.width * std::lerp(1.0f, endScale, share) / particle.sprite->bounds.Size().x;
        // With fadeFrom at 0.6, a share of 0.8 gives 0.2 / 0.4, half opacity.
        const float opacity = share > fadeFrom ? (1 - share) / (1 - fadeFrom) : 1;
        Paint paint = PaintFor(state);
        paint.transform = paint.transform * Affine::From(particle.position, particle.rotation, Vec2(scale));
        paint.color = paint.color * particle.color * WHITE.WithAlpha(opacity);
        painter.Draw(*particle.sprite, particle.sprite->bounds, paint);
    }
}

}  // namespace platform
