#include "platform/render/cover_mask.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

namespace platform {
namespace {

constexpr int SIZE = 128;

// Within or on the edge of a convex quad whose corners run round it either way.
bool IsInside(const Quad& quad, Vec2 point) {
    bool hasLeft = false;
    bool hasRight = false;
    for (size_t i = 0; i < quad.size(); ++i) {
        const Vec2 side = quad[(i + 1) % quad.size()] - quad[i];
        const Vec2 toPoint = point - quad[i];
        const float cross = side.x * toPoint.y - side.y * toPoint.x;
        hasLeft = hasLeft || cross > 0;
        hasRight = hasRight || cross < 0;
    }
    return !(hasLeft && hasRight);
}

Quad Square(Vec2 corner, float side) {
    return {corner, corner + Vec2(side, 0), corner + Vec2(side, side), corner + Vec2(0, side)};
}

// Whatever the mask says is hidden lies wholly within the cover, however the cover is turned, and within the clip:
// it is sure to be drawn over. Yet most of what the cover holds is hidden.
TEST(CoverMask, HidesOnlyWhatLiesWithinTheCoverAndItsClip) {
    const Rect window{{0, 0}, {SIZE, SIZE}};
    for (const float degrees : {0.0f, 10.0f, 30.0f, 45.0f, 80.0f}) {
        for (const Rect clip : {window, Rect{{0, 0}, {70, SIZE}}}) {
            const float turn = degrees * std::numbers::pi_v<float> / 180;
            const Vec2 across = 30.0f * Vec2(std::cos(turn), std::sin(turn));
            const Vec2 up(-across.y, across.x);
            const Vec2 middle(SIZE / 2.0f + 0.3f, SIZE / 2.0f - 0.7f);
            const Quad cover{middle - across - up, middle + across - up, middle + across + up, middle - across + up};
            CoverMask mask;
            mask.Reset({SIZE, SIZE});
            mask.Cover(cover, clip);

            int hidden = 0;
            for (int y = 0; y + 2 <= SIZE; ++y) {
                for (int x = 0; x + 2 <= SIZE; ++x) {
                    const Quad probe = Square(Vec2(x, y), 2);
                    if (!mask.Hides(probe, window)) continue;
                    ++hidden;
                    for (const Vec2 corner : probe) {
                        ASSERT_TRUE(IsInside(cover, corner) && clip.Contains(corner))
                            << x << ", " << y << " at " << degrees << " degrees";
                    }
                }
            }
            const float shown = clip == window ? 1 : 0.5f;
            EXPECT_GT(hidden, 0.5f * shown * 60 * 60) << degrees << " degrees";
        }
    }
    CoverMask mask;
    mask.Reset({SIZE, SIZE});
    EXPECT_FALSE(mask.Hides(Square({10, 10}, 1), window)) << "nothing covers it";
    EXPECT_TRUE(mask.Hides(Square({-10, -10}, 5), window)) << "out of the window, nothing of it shows";
}

}  // namespace
}  // namespace platform
