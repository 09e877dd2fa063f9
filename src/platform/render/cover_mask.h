#pragma once

#include <array>
#include <cstdint>
#include <glm/vec2.hpp>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/render/quad.h"

namespace platform {

// Which parts of the window something opaque covers, in square cells of a few pixels. A cell counts only when it lies
// wholly within what covers it, so that whatever it hides is sure to be drawn over.
class CoverMask {
public:
    void Reset(glm::ivec2 pixels);
    // Something opaque fills the convex quad, as far as the clip lets it.
    void Cover(const Quad& quad, Rect clip);
    // Whether every pixel that the quad could reach within the clip is covered.
    bool Hides(const Quad& quad, Rect clip) const;
    // The same of an upright box, in pixels.
    bool Hides(Rect box, Rect clip) const;

private:
    using Word = uint64_t;

    // The cells from `first` to before `end` of the row, as bits of its words.
    void CoverRow(int row, int first, int end);

    glm::ivec2 _pixels{1};
    int _columns = 0;
    int _rows = 0;
    int _wordsPerRow = 0;
    std::vector<Word> _cells;
};

}  // namespace platform
