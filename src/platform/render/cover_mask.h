#pragma once

#include <array>
#include <cstdint>
#include <glm/vec2.hpp>
#include <vector>

#include "platform/core/geometry.h"

namespace platform {

// Corners in order round the edge, in pixels from the window's top left.
using Quad = std::array<Vec2, 4>;

// Which parts of the window something opaque covers, in square cells of a few pixels. A cell counts only when it lies
// wholly within what covers it, so that whatever it hides is sure to be drawn over.
class CoverMask {
public:
    void Reset(glm::ivec2 pixels);
    // Something opaque fills the convex quad, as far as the clip lets it.
    void Cover(const Quad& quad, Rect clip);
    // Whether every pixel that the quad could reach within the clip is covered.
    bool Hides(const Quad& quad, Rect clip) const;

private:
    bool IsCovered(int column, int row) const { return _cells[static_cast<size_t>(row) * _columns + column]; }

    glm::ivec2 _pixels{1};
    int _columns = 0;
    int _rows = 0;
    std::vector<uint8_t> _cells;
    std::vector<uint8_t> _corners;  // of the quad being laid, reused
};

}  // namespace platform
