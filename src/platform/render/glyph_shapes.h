#pragma once

#include <glm/vec2.hpp>
#include <span>

#include "platform/render/fonts.h"

namespace platform {

// A letter of a run of text, at a whole pixel from the run's origin, y up.
struct RunLetter {
    char32_t character = 0;
    glm::ivec2 pen{};
};

// The shape grown by `radius` pixels all round, with soft round corners and a clear border.
GlyphShape Grow(const GlyphShape& shape, float radius);

// The outline behind a run of letters, as one shape: the letters grown together, with the narrow gaps that the
// outlines of neighbours would leave between them, and the slot over a point, covered, so that no gap reads as a mark
// of its own. Its origin is the run's.
GlyphShape OutlineOfRun(std::span<const RunLetter> letters, int pixelSize, float radius);

}  // namespace platform
