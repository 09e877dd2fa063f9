#pragma once

#include <array>
#include <glm/vec2.hpp>
#include <span>
#include <vector>

#include "platform/render/fonts.h"

namespace platform {

// The shape grown by `radius` pixels all round, with soft round corners and a clear border.
GlyphShape Grow(const GlyphShape& shape, float radius);

// A letter of a text, at a whole pixel from the text's origin, y up.
struct RunLetter {
    char32_t character = 0;
    glm::ivec2 pen{};
};

// A letter's ink, at a whole pixel from the first letter's pen, y up.
struct InkAt {
    const GlyphShape& ink;
    glm::ivec2 pen;
};

// Whether a letter's ink stands lower than the middle of a letter, as a point or a comma does.
bool IsLow(const GlyphShape& ink, int pixelSize);

// Outlined letter by letter, a point or a comma between two letters leaves a slot of background above it, which reads
// as the upper dot of a colon. The slots of a text, by their first letter: where letters i, i + 1 and i + 2 follow
// each other in a word and only the middle one is low. `isJoined[i]`: letter i follows letter i - 1 in a word.
std::vector<size_t> FindSlots(const std::vector<bool>& isJoined, const std::vector<bool>& isLow);

// What closes the slot over the middle one of three letters, in the outline's colour, to be drawn under their
// outlines. Where the outlines of the two outer letters leave a gap narrower than the outline's width over the point,
// a speck or a hairline of background, it fills that gap as closing the outlines together would, with round,
// anti-aliased edges that meet both outlines. A wider gap is part of the letters' shapes: there it adds nothing, and
// it never shuts background in or reaches beyond the gap. Empty when it adds nothing.
GlyphShape SlotOf(const std::array<InkAt, 3>& letters, float radius);

}  // namespace platform
