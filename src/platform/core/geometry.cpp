/*
 * Computes the overlap of rectangles, the inverse and bounds of an Affine, and conversions between
 * angles and vectors.
 */
#include "platform/core/geometry.h"

#include <cmath>
#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

namespace platform {

Rect Intersect(Rect a, Rect b) {
    const Vec2 min = glm::max(a.min, b.min);
    // Rectangles that do not meet give a size of zero, not a negative one: 0 to 2 and 5 to 6 give
    // 5 to 5.
    return {min, glm::max(min, glm::min(a.max, b.max))};
}

Vec2 Affine::Unmap(Vec2 point) const {
    const float area = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (area == 0) return {};
    const Vec2 offset = point - origin;
    // Cramer's rule: with axes (2, 0) and (0, 4), an offset of (4, 8) gives (16, 16) / 8 = (2, 2).
    return Vec2(offset.x * yAxis.y - offset.y * yAxis.x, offset.y * xAxis.x - offset.x * xAxis.y) / area;
}

Rect Affine::Bounds(Rect local) const {
    const Vec2 center = *this * local.Center();
    const Vec2 half = (glm::abs(xAxis) * local.Size().x + glm::abs(yAxis) * local.Size().y) * 0.5f;
    return {center - half, center + half};
}

Vec2 Heading(float degrees) { return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))}; }

// The result lies between -180 and 180, so Heading(270) comes back as about -90.
float AngleOf(Vec2 direction) { return glm::degrees(std::atan2(direction.y, direction.x)); }

}  // namespace platform
