#include "platform/ui/flying_particles.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "platform/anim/ease.h"
#include "platform/core/random.h"

namespace platform {
namespace {

// In seconds: the burst, the span over which the icons take off, and each one's flight.
constexpr float BURST_TIME = 0.35f;
constexpr float TAKE_OFF_SPAN = 0.6f;
constexpr float FLIGHT_TIME = 0.45f;
// However many are asked for: the screens ask for a few dozen at a time, and each icon is drawn every frame.
constexpr size_t MOST_IN_FLIGHT = 1000;

// The share of `total` that icon `i` of `icons` brings: the shares differ by one at most and add up to the total.
int ShareOf(long long total, long long icons, long long i) {
    return static_cast<int>((i + 1) * total / icons - i * total / icons);
}

}  // namespace

void FlyingParticles::Bind(Binder& binder) {
    Graphic::Bind(binder);
    BIND(sprite, count, width, spread, onArrive, onFinish);
    BIND_OPTIONAL(target);
}

void FlyingParticles::Play() { IsRunning() ? Send() : SetShown(true); }

void FlyingParticles::Send() {
    if (count <= 0) return;
    const int room = static_cast<int>(MOST_IN_FLIGHT - std::min(_icons.size(), MOST_IN_FLIGHT));
    if (room == 0) {
        _icons.back().brings += count;
        return;
    }
    RandomStream& random = Random::Looks();
    const int icons = std::min(count, room);
    for (int i = 0; i < icons; ++i) {
        const Vec2 heading = Heading(random.Range(0, 360));
        const float takeOff = BURST_TIME + TAKE_OFF_SPAN * static_cast<float>(i) / static_cast<float>(icons);
        _icons.push_back({heading * spread * std::sqrt(random.Value()), 0, takeOff, ShareOf(count, icons, i)});
    }
}

void FlyingParticles::Animate() {
    for (Icon& icon : _icons) icon.age += Clock::DeltaTime();
    // Taken off the list before the handlers run, since one may send another burst.
    std::vector<int> arrivals;
    std::erase_if(_icons, [&arrivals](const Icon& icon) {
        const bool landed = icon.age >= icon.takeOff + FLIGHT_TIME;
        if (landed) arrivals.push_back(icon.brings);
        return landed;
    });
    if (arrivals.empty()) return;
    for (const int brings : arrivals) {
        _arriving = brings;
        onArrive();
    }
    _arriving = 0;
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
