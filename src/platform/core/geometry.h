#pragma once

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace platform {

// Everywhere, x runs right and y runs up; angles are in degrees, counter-clockwise.
using Vec2 = glm::vec2;

struct Rect {
    Vec2 min{};
    Vec2 max{};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    bool operator==(const Rect&) const = default;
};

Rect Intersect(Rect a, Rect b);

// The unit vector at an angle, and back.
Vec2 Heading(float degrees);
float AngleOf(Vec2 direction);

// Maps local points into a parent's space.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{};

    // In the header, so that a caller keeps the result in registers: one that came through memory and was read back
    // at once stalled every node of the drawing's walk.
    static Affine From(Vec2 position, float degrees, Vec2 scale) {
        const Vec2 right = degrees == 0 ? Vec2(1, 0) : Heading(degrees);
        return {right * scale.x, Vec2(-right.y, right.x) * scale.y, position};
    }

    Vec2 operator*(Vec2 point) const { return origin + xAxis * point.x + yAxis * point.y; }
    Affine operator*(const Affine& inner) const {
        return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
                *this * inner.origin};
    }
    // The local point that maps to the given one; the origin when the mapping is flat.
    Vec2 Unmap(Vec2 point) const;
    // The upright box round a mapped rectangle.
    Rect Bounds(Rect local) const;
};

}  // namespace platform
