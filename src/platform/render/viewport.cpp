/*
 * Fits a canvas of fixed width to the window's shape, then scales it uniformly and turns y upward,
 * with the origin at the centre.
 */
#include "platform/render/viewport.h"

#include <algorithm>

namespace platform {
namespace {

constexpr float WIDTH = 720;
constexpr float SHORTEST = 1280;
constexpr float TALLEST = 1600;

}  // namespace

Vec2 CanvasSizeFor(Vec2 pixels) {
    // A 1080 by 1920 window asks for 720 * 1920 / 1080 = 1280. The max keeps a width of zero from
    // dividing.
    return {WIDTH, std::clamp(WIDTH * pixels.y / std::max(pixels.x, 1.0f), SHORTEST, TALLEST)};
}

Affine CanvasToPixels(Vec2 pixels) {
    const Vec2 room = pixels / CanvasSizeFor(pixels);
    const float scale = std::min(room.x, room.y);
    return {.xAxis = {scale, 0}, .yAxis = {0, -scale}, .origin = pixels / 2.0f};
}

}  // namespace platform
