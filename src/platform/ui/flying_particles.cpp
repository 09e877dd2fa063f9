#include "platform/ui/flying_particles.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "platform/anim/ease.h"
#include "platform/core/log.h"
#include "platform/core/random.h"

namespace platform {
namespace {

// In seconds: the burst, the span over which the icons take off, and each one's flight.
constexpr float BURST_TIME = 0.35f;
constexpr float TAKE_OFF_SPAN = 0.6f;
constexpr float FLIGHT_TIME = 0.45f;
// However many are asked for: the screens ask for a few dozen at a time, and each icon is drawn every frame.
constexpr size_t MOST_IN_FLIGHT = 1000;

}  // namespace

void FlyingParticles::Bind(Binder& binder) {
    Graphic::Bind(binder);
    BIND(sprite, count, width, spread, onArrive, onFinish);
    BIND_OPTIONAL(target);
}

void FlyingParticles::Play() { IsRunning() ? Send() : SetShown(true); }

void FlyingParticles::Send() {
    RandomStream& random = Random::Looks();
    const int room = static_cast<int>(MOST_IN_FLIGHT - std::min(_icons.size(), MOST_IN_FLIGHT));
    if (count > room) LogError("{} of {} icons were not sent: {} are in flight", count - room, count, _icons.size());
    for (int i = 0; i < std::min(count, room); ++i) {
        const Vec2 heading = Heading(random.Range(0, 360));
        const float takeOff = BURST_TIME + TAKE_OFF_SPAN * static_cast<float>(i) / static_cast<float>(count);
        _icons.push_back({heading * spread * std::sqrt(random.Value()), 0, takeOff});
    }
}

void FlyingParticles::Animate() {
    for (Icon& icon : _icons) icon.age += Clock::DeltaTime();
    size_t arrived = std::erase_if(_icons, [](const Icon& icon) { return icon.age >= icon.takeOff + FLIGHT_TIME; });
    if (arrived == 0) return;
    for (; arrived > 0; --arrived) onArrive();
    if (_icons.empty()) onFinish();
}

void FlyingParticles::Draw(Painter& painter, const DrawState& state) {
    const Vec2 goal =
        target ? GetNode().WorldTransform().Unmap(target->WorldTransform() * target->LocalRect().Center()) : Vec2();
    for (const Icon& icon : _icons) {
        const float burst = Eased(Ease::OutCubic, icon.age / BURST_TIME);
        const Vec2 place =
            glm::mix(icon.scatter * burst, goal, Eased(Ease::InQuad, (icon.age - icon.takeOff) / FLIGHT_TIME));
        Paint paint = PaintFor(state);
        paint.transform = paint.transform * Affine::From(place, 0, Vec2(burst * width / sprite->bounds.Size().x));
        painter.Draw(*sprite, sprite->bounds, paint);
    }
}

}  // namespace platform
