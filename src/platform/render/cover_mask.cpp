#include "platform/render/cover_mask.h"

#include <algorithm>
#include <limits>

namespace platform {
namespace {

constexpr int CELL = 4;
constexpr int WORD_BITS = 64;

Vec2 Low(const Quad& quad) { return glm::min(glm::min(quad[0], quad[1]), glm::min(quad[2], quad[3])); }
Vec2 High(const Quad& quad) { return glm::max(glm::max(quad[0], quad[1]), glm::max(quad[2], quad[3])); }

// Where a convex quad crosses the line at height y, from left to right; empty when it doesn't.
struct Span {
    float left = std::numeric_limits<float>::infinity();
    float right = -std::numeric_limits<float>::infinity();
};

// The sides of a convex quad, ready to be crossed at many heights.
class Sides {
public:
    explicit Sides(const Quad& quad) {
        for (size_t i = 0; i < quad.size(); ++i) {
            const Vec2 a = quad[i];
            const Vec2 b = quad[(i + 1) % quad.size()];
            _sides[i] = {std::min(a.y, b.y), std::max(a.y, b.y), a, a.y == b.y ? 0 : (b.x - a.x) / (b.y - a.y),
                         a.y == b.y ? b.x : a.x};
        }
    }

    Span At(float y) const {
        Span span;
        for (const Side& side : _sides) {
            if (y < side.low || y > side.high) continue;
            // A level side crosses from one end to the other.
            const float x = side.from.x + (y - side.from.y) * side.slope;
            const float other = side.low == side.high ? side.otherEnd : x;
            span.left = std::min({span.left, x, other});
            span.right = std::max({span.right, x, other});
        }
        return span;
    }

private:
    struct Side {
        float low;
        float high;
        Vec2 from;
        float slope;     // of x by y
        float otherEnd;  // of a level side
    };
    std::array<Side, 4> _sides;
};

// Rounded down or up, for a number of pixels within reach of the window: a cast takes less time than a call.
int Down(float pixels) {
    const int whole = static_cast<int>(pixels);
    return static_cast<float>(whole) > pixels ? whole - 1 : whole;
}

int Up(float pixels) {
    const int whole = static_cast<int>(pixels);
    return static_cast<float>(whole) < pixels ? whole + 1 : whole;
}

// The bits of a word from `first` to before `end`, both within it.
uint64_t Bits(int first, int end) {
    const uint64_t below = end == WORD_BITS ? ~uint64_t{0} : (uint64_t{1} << end) - 1;
    return below & ~((uint64_t{1} << first) - 1);
}

}  // namespace

void CoverMask::Reset(glm::ivec2 pixels) {
    _pixels = glm::max(pixels, glm::ivec2(1));
    _columns = (_pixels.x + CELL - 1) / CELL;
    _rows = (_pixels.y + CELL - 1) / CELL;
    _wordsPerRow = (_columns + WORD_BITS - 1) / WORD_BITS;
    _cells.assign(static_cast<size_t>(_wordsPerRow) * _rows, 0);
}

void CoverMask::CoverRow(int row, int first, int end) {
    Word* words = &_cells[static_cast<size_t>(row) * _wordsPerRow];
    for (int word = first / WORD_BITS; word * WORD_BITS < end; ++word) {
        const int from = std::max(first - word * WORD_BITS, 0);
        const int to = std::min(end - word * WORD_BITS, WORD_BITS);
        words[word] |= Bits(from, to);
    }
}

void CoverMask::Cover(const Quad& quad, Rect clip) {
    const Vec2 low = glm::max(Low(quad), clip.min);
    const Vec2 high = glm::min(High(quad), clip.max);
    if (!(low.x < high.x && low.y < high.y)) return;
    const int firstColumn = std::max(0, Up(low.x / CELL));
    const int firstRow = std::max(0, Up(low.y / CELL));
    const int endColumn = std::min(_columns, Down(high.x / CELL));
    const int endRow = std::min(_rows, Down(high.y / CELL));
    if (firstColumn >= endColumn || firstRow >= endRow) return;
    const bool isUpright =
        (quad[0].x == quad[3].x && quad[1].x == quad[2].x && quad[0].y == quad[1].y && quad[2].y == quad[3].y) ||
        (quad[0].y == quad[3].y && quad[1].y == quad[2].y && quad[0].x == quad[1].x && quad[2].x == quad[3].x);
    if (isUpright) {
        for (int row = firstRow; row < endRow; ++row) CoverRow(row, firstColumn, endColumn);
        return;
    }
    // A cell is within when its four corners are, so when it lies within the quad's spans at its top and its bottom.
    const Sides sides(quad);
    Span above = sides.At(static_cast<float>(firstRow * CELL));
    for (int row = firstRow; row < endRow; ++row) {
        const Span below = sides.At(static_cast<float>((row + 1) * CELL));
        const float left = std::max({above.left, below.left, static_cast<float>(firstColumn * CELL)});
        const float right = std::min({above.right, below.right, static_cast<float>(endColumn * CELL)});
        above = below;
        if (!(left <= right)) continue;
        const int first = Up(left / CELL);
        const int end = Down(right / CELL);
        if (first < end) CoverRow(row, first, end);
    }
}

bool CoverMask::Hides(const Quad& quad, Rect clip) const { return Hides(Rect{Low(quad), High(quad)}, clip); }

bool CoverMask::Hides(Rect box, Rect clip) const {
    const Vec2 low = glm::max(box.min, clip.min);
    const Vec2 high = glm::min(box.max, clip.max);
    if (low.x >= high.x || low.y >= high.y) return true;
    // The pixels whose middles the box may hold, and one more on each side for rounding.
    const auto cell = [](float pixel, int pixels, bool roundsUp) {
        const float within = !(pixel >= 0) ? 0 : std::min(pixel, static_cast<float>(pixels - 1));
        return (roundsUp ? Up(within) : Down(within)) / CELL;
    };
    const int firstColumn = cell(low.x - 1, _pixels.x, false);
    const int firstRow = cell(low.y - 1, _pixels.y, false);
    const int endColumn = cell(high.x, _pixels.x, true) + 1;
    const int endRow = cell(high.y, _pixels.y, true) + 1;
    // The same words of every row, the first and last perhaps in part.
    const int firstWord = firstColumn / WORD_BITS;
    const int lastWord = (endColumn - 1) / WORD_BITS;
    const Word firstBits = Bits(firstColumn - firstWord * WORD_BITS,
                                firstWord == lastWord ? endColumn - firstWord * WORD_BITS : WORD_BITS);
    const Word lastBits = Bits(0, endColumn - lastWord * WORD_BITS);
    for (int row = firstRow; row < endRow; ++row) {
        const Word* words = &_cells[static_cast<size_t>(row) * _wordsPerRow];
        if ((words[firstWord] & firstBits) != firstBits) return false;
        if (firstWord == lastWord) continue;
        for (int word = firstWord + 1; word < lastWord; ++word) {
            if (words[word] != ~Word{0}) return false;
        }
        if ((words[lastWord] & lastBits) != lastBits) return false;
    }
    return true;
}

}  // namespace platform
