#pragma once

namespace platform {

// Where a band of a shape begins or ends, in shares of a box from its bottom left.
struct ShapeEdge {
    float y = 0;
    float left = 0;
    float right = 0;
};

}  // namespace platform
