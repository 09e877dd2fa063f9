#pragma once

#include <array>
#include <cstdint>

#include "platform/core/geometry.h"

namespace platform {

// Corners in order round the edge, in pixels from the window's top left.
using Quad = std::array<Vec2, 4>;

// A corner of a quad as the renderer takes it: where it lies, what of the texture it shows, and its colour's bytes.
struct QuadCorner {
    Vec2 position;
    Vec2 uv;
    std::array<uint8_t, 4> color;
    bool operator==(const QuadCorner&) const = default;
};

}  // namespace platform
