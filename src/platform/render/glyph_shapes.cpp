#include "platform/render/glyph_shapes.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <glm/common.hpp>
#include <vector>

namespace platform {

namespace {

// Solid, with four solid neighbours.
bool IsInside(const GlyphShape& shape, int x, int y) {
    const auto at = [&](int column, int row) {
        const bool isIn = column >= 0 && row >= 0 && column < shape.width && row < shape.height;
        return isIn ? shape.coverage[static_cast<size_t>(row) * shape.width + column] : 0;
    };
    return at(x, y) == 255 && at(x - 1, y) == 255 && at(x + 1, y) == 255 && at(x, y - 1) == 255 && at(x, y + 1) == 255;
}

GlyphShape Blank(int left, int top, int width, int height) {
    GlyphShape blank{left, top, width, height};
    blank.coverage.resize(static_cast<size_t>(width) * height);
    return blank;
}

// Lays the shape, at `pen` in the frame's pixels, over the frame by the more covered of the two. It lies within.
void LayOver(GlyphShape& frame, const GlyphShape& shape, glm::ivec2 pen) {
    const int left = pen.x + shape.left - frame.left;
    const int top = frame.top - pen.y - shape.top;
    for (int row = 0; row < shape.height; ++row) {
        for (int column = 0; column < shape.width; ++column) {
            uint8_t& covered = frame.coverage[static_cast<size_t>(top + row) * frame.width + left + column];
            covered = std::max(covered, shape.coverage[static_cast<size_t>(row) * shape.width + column]);
        }
    }
}

// The shape less `radius` all round, on its own frame: its background grown. The shape has a clear border, which
// stands for the background beyond the frame.
GlyphShape Shrink(const GlyphShape& shape, float radius) {
    GlyphShape background = shape;
    for (uint8_t& covered : background.coverage) covered = 255 - covered;
    const GlyphShape grown = Grow(background, radius);
    const int margin = (grown.width - shape.width) / 2;
    GlyphShape shrunk = Blank(shape.left, shape.top, shape.width, shape.height);
    for (int row = 0; row < shape.height; ++row) {
        for (int column = 0; column < shape.width; ++column) {
            const size_t at = static_cast<size_t>(row + margin) * grown.width + column + margin;
            shrunk.coverage[static_cast<size_t>(row) * shape.width + column] = 255 - grown.coverage[at];
        }
    }
    return shrunk;
}

// The letters' inks on one frame round them all.
GlyphShape InksOf(const std::array<InkAt, 3>& letters) {
    glm::ivec2 low(INT_MAX), high(INT_MIN);
    for (const auto& [ink, pen] : letters) {
        if (ink.width == 0) continue;
        low = glm::min(low, pen + glm::ivec2(ink.left, ink.top - ink.height));
        high = glm::max(high, pen + glm::ivec2(ink.left + ink.width, ink.top));
    }
    if (low.x >= high.x) return {};
    GlyphShape inks = Blank(low.x, high.y, high.x - low.x, high.y - low.y);
    for (const auto& [ink, pen] : letters) LayOver(inks, ink, pen);
    return inks;
}

// Whether two letters' inks, at least half covered, come within `reach` of each other.
bool AreNear(const InkAt& left, const InkAt& right, float reach) {
    // The ends of each row, where the two face each other.
    const auto ends = [](const InkAt& letter, bool isRight) {
        std::vector<int> ends(letter.ink.height, isRight ? INT_MIN : INT_MAX);
        for (int row = 0; row < letter.ink.height; ++row) {
            for (int column = 0; column < letter.ink.width; ++column) {
                if (letter.ink.coverage[static_cast<size_t>(row) * letter.ink.width + column] < 128) continue;
                const int x = letter.pen.x + letter.ink.left + column;
                ends[row] = isRight ? std::max(ends[row], x) : std::min(ends[row], x);
            }
        }
        return ends;
    };
    const std::vector<int> leftEnds = ends(left, true);
    const std::vector<int> rightEnds = ends(right, false);
    for (size_t leftRow = 0; leftRow < leftEnds.size(); ++leftRow) {
        if (leftEnds[leftRow] == INT_MIN) continue;
        const int y = left.pen.y + left.ink.top - static_cast<int>(leftRow);
        for (size_t rightRow = 0; rightRow < rightEnds.size(); ++rightRow) {
            if (rightEnds[rightRow] == INT_MAX) continue;
            const int dy = right.pen.y + right.ink.top - static_cast<int>(rightRow) - y;
            const int dx = std::max(rightEnds[rightRow] - leftEnds[leftRow], 0);
            if (static_cast<float>(dx * dx + dy * dy) <= reach * reach) return true;
        }
    }
    return false;
}

// A gap between the letters' outlines narrower than this share of the outline's width is a slit, and closed.
constexpr float SLIT = 1;
// Of a pixel's cover, what counts as none.
constexpr float NONE = 0.5f / 255;
// What closing adds along a letter's edge by the errors of growing and shrinking stays under this.
constexpr float ERROR = 1.0f / 16;

// A share for each pixel of a frame, the rows from the top.
template <typename T>
class Grid {
public:
    Grid(int width = 0, int height = 0) : width(width), height(height), _cells(static_cast<size_t>(width) * height) {}

    bool IsIn(glm::ivec2 at) const { return at.x >= 0 && at.y >= 0 && at.x < width && at.y < height; }
    decltype(auto) operator[](glm::ivec2 at) { return _cells[static_cast<size_t>(at.y) * width + at.x]; }
    decltype(auto) operator[](glm::ivec2 at) const { return _cells[static_cast<size_t>(at.y) * width + at.x]; }

    // Calls `visit` with each pixel of the frame within `reach` pixels across and up or down of `at`.
    template <typename Visit>
    void ForNear(glm::ivec2 at, int reach, Visit visit) const {
        for (int y = std::max(at.y - reach, 0); y <= std::min(at.y + reach, height - 1); ++y) {
            for (int x = std::max(at.x - reach, 0); x <= std::min(at.x + reach, width - 1); ++x)
                visit(glm::ivec2(x, y));
        }
    }

    int width, height;

private:
    std::vector<T> _cells;
};

using Cover = Grid<float>;
using Piece = std::vector<glm::ivec2>;

// The background, at most half covered, that reaches the frame's edge through its neighbours across or up and down.
Grid<bool> OpenOf(const Cover& cover) {
    Grid<bool> open(cover.width, cover.height);
    std::vector<glm::ivec2> next;
    const auto visit = [&](glm::ivec2 at) {
        if (!cover.IsIn(at) || open[at] || cover[at] >= 0.5f) return;
        open[at] = true;
        next.push_back(at);
    };
    for (int x = 0; x < cover.width; ++x) visit({x, 0}), visit({x, cover.height - 1});
    for (int y = 0; y < cover.height; ++y) visit({0, y}), visit({cover.width - 1, y});
    while (!next.empty()) {
        const glm::ivec2 at = next.back();
        next.pop_back();
        for (const glm::ivec2 step : {glm::ivec2(-1, 0), glm::ivec2(1, 0), glm::ivec2(0, -1), glm::ivec2(0, 1)}) {
            visit(at + step);
        }
    }
    return open;
}

// The three letters as the painter outlines them, one over another, and what the filler under them must cover for
// the run to show the three closed together where that closes a slit.
class Run {
public:
    Run(const std::array<InkAt, 3>& letters, float radius);

    GlyphShape Filler() const;

private:
    // What closing the three together adds to closing each on its own, which leaves out what closing adds within a
    // letter and the small errors of closing along its edges, in pieces that each touch the outlines of both outer
    // letters: what closing adds between the point and one letter is no slit.
    std::vector<Piece> Bridges() const;
    // The added pixels that join `start`.
    Piece PieceFrom(glm::ivec2 start, Grid<bool>& isSeen) const;
    // Whether the piece lies on the outlines, and so closes a slit to its bottom. A piece with background under it
    // closes only a waist of a wider gap, and would stand alone as a web.
    bool Rests(const Piece& piece) const;
    bool Touches(const Piece& piece, const Grid<bool>& isSolid) const;
    // Beside a closed slit, what closing a letter adds on its own closes the slit's tail along that letter. Left
    // open, the tail's last pixel would stand as a speck.
    void AddTail(Piece& piece, Grid<bool>& isSeen) const;
    // As a shape of its own with a clear border. It reaches a pixel into the solid outlines round it, which hide it
    // there, so that a text drawn between whole pixels shows no seam where the two meet.
    GlyphShape Trimmed(const Cover& filler) const;

    glm::ivec2 _corner;            // the frame's left and top, in pixels from the first letter's pen
    Cover _drawn;                  // by the outlines
    Cover _joined;                 // what closing the letters together adds to closing each on its own
    Cover _needed;                 // by the filler under the outlines, for the letters closed together to show
    Grid<bool> _isLeft, _isRight;  // solid in the outer letters' outlines
};

Run::Run(const std::array<InkAt, 3>& letters, float radius) {
    // Closing: the outlines grown by half a slit, then shrunk by that half again, which fills each gap narrower than
    // a slit with round edges that meet the outline on both sides, and gives back the rest as it was, within a level
    // or two. The three grown together are the three grown apart, laid over each other.
    const GlyphShape inks = InksOf(letters);
    const float half = SLIT * radius / 2;
    const int margin = static_cast<int>(std::ceil(radius)) + static_cast<int>(std::ceil(half)) + 2;
    GlyphShape grown = Blank(inks.left - margin, inks.top + margin, inks.width + 2 * margin, inks.height + 2 * margin);
    const auto blank = [&] { return Blank(grown.left, grown.top, grown.width, grown.height); };
    std::array<GlyphShape, 3> outlines;
    GlyphShape apart = blank();
    for (size_t i = 0; i < letters.size(); ++i) {
        outlines[i] = blank();
        if (letters[i].ink.width == 0) continue;
        const GlyphShape outline = Grow(letters[i].ink, radius);
        LayOver(outlines[i], outline, letters[i].pen);
        const GlyphShape letterGrown = Grow(outline, half);
        LayOver(grown, letterGrown, letters[i].pen);
        LayOver(apart, Shrink(letterGrown, half), letters[i].pen);
    }
    const GlyphShape closed = Shrink(grown, half);
    _corner = {closed.left, closed.top};
    _drawn = _joined = _needed = Cover(closed.width, closed.height);
    _isLeft = _isRight = Grid<bool>(closed.width, closed.height);
    for (int y = 0; y < closed.height; ++y) {
        for (int x = 0; x < closed.width; ++x) {
            const glm::ivec2 at(x, y);
            const size_t i = static_cast<size_t>(y) * closed.width + x;
            // Each outline is blended over those before it.
            float clear = 1;
            for (const GlyphShape& outline : outlines) clear *= 1 - outline.coverage[i] / 255.0f;
            _drawn[at] = 1 - clear;
            _isLeft[at] = outlines.front().coverage[i] >= 128;
            _isRight[at] = outlines.back().coverage[i] >= 128;
            if (clear == 0) continue;
            _joined[at] = std::max(closed.coverage[i] - apart.coverage[i], 0) / 255.0f;
            // Blended under the outlines, the filler shows through what they leave clear.
            _needed[at] = std::clamp((closed.coverage[i] / 255.0f - _drawn[at]) / clear, 0.0f, 1.0f);
        }
    }
}

GlyphShape Run::Filler() const {
    // Closing the narrow end of a slit can leave a pixel of it cut off from the background round it. Lowest first,
    // nearest to the point, each bridge is kept unless it would shut background in with those kept before it.
    std::vector<Piece> bridges = Bridges();
    if (bridges.empty()) return {};
    const auto lowest = [](const Piece& piece) { return std::ranges::max(piece, {}, &glm::ivec2::y).y; };
    std::ranges::sort(bridges, std::greater{}, lowest);
    Cover shown = _drawn;
    Cover filler(_drawn.width, _drawn.height);
    const Grid<bool> wasOpen = OpenOf(shown);
    for (const Piece& bridge : bridges) {
        Cover trial = shown;
        for (const glm::ivec2 at : bridge) trial[at] += _needed[at] * (1 - _drawn[at]);
        const Grid<bool> isOpen = OpenOf(trial);
        bool shutsIn = false;
        for (int y = 0; y < trial.height; ++y) {
            for (int x = 0; x < trial.width; ++x) shutsIn |= wasOpen[{x, y}] && !isOpen[{x, y}] && trial[{x, y}] < 0.5f;
        }
        if (shutsIn) continue;
        shown = trial;
        for (const glm::ivec2 at : bridge) filler[at] = _needed[at];
    }
    return Trimmed(filler);
}

std::vector<Piece> Run::Bridges() const {
    std::vector<Piece> bridges;
    Grid<bool> isSeen(_joined.width, _joined.height);
    for (int y = 0; y < _joined.height; ++y) {
        for (int x = 0; x < _joined.width; ++x) {
            if (_joined[{x, y}] < NONE || isSeen[{x, y}]) continue;
            Piece piece = PieceFrom({x, y}, isSeen);
            if (!Rests(piece) || !Touches(piece, _isLeft) || !Touches(piece, _isRight)) continue;
            AddTail(piece, isSeen);
            bridges.push_back(std::move(piece));
        }
    }
    return bridges;
}

Piece Run::PieceFrom(glm::ivec2 start, Grid<bool>& isSeen) const {
    Piece piece{start};
    isSeen[start] = true;
    for (size_t next = 0; next < piece.size(); ++next) {
        _joined.ForNear(piece[next], 1, [&](glm::ivec2 at) {
            if (_joined[at] < NONE || isSeen[at]) return;
            isSeen[at] = true;
            piece.push_back(at);
        });
    }
    return piece;
}

bool Run::Rests(const Piece& piece) const {
    std::vector<int> lowest(_joined.width, -1);
    for (const glm::ivec2 at : piece) lowest[at.x] = std::max(lowest[at.x], at.y);
    for (int x = 0; x < _joined.width; ++x) {
        const glm::ivec2 below(x, lowest[x] + 1);
        if (lowest[x] >= 0 && (!_drawn.IsIn(below) || _drawn[below] < 0.5f)) return false;
    }
    return true;
}

bool Run::Touches(const Piece& piece, const Grid<bool>& isSolid) const {
    return std::ranges::any_of(piece, [&](glm::ivec2 at) {
        bool touches = false;
        isSolid.ForNear(at, 1, [&](glm::ivec2 near) { touches |= isSolid[near]; });
        return touches;
    });
}

void Run::AddTail(Piece& piece, Grid<bool>& isSeen) const {
    for (size_t next = 0, end = piece.size(); next < end; ++next) {
        _needed.ForNear(piece[next], 2, [&](glm::ivec2 at) {
            if (_needed[at] < ERROR || isSeen[at]) return;
            isSeen[at] = true;
            piece.push_back(at);
        });
    }
}

GlyphShape Run::Trimmed(const Cover& filler) const {
    Cover reaching = filler;
    glm::ivec2 low(INT_MAX), high(INT_MIN);
    for (int y = 0; y < filler.height; ++y) {
        for (int x = 0; x < filler.width; ++x) {
            if (filler[{x, y}] < NONE) continue;
            filler.ForNear({x, y}, 1, [&](glm::ivec2 at) {
                if (_drawn[at] < 1 && at != glm::ivec2(x, y)) return;
                reaching[at] = std::max(reaching[at], _drawn[at] < 1 ? filler[at] : 1.0f);
                low = glm::min(low, at), high = glm::max(high, at);
            });
        }
    }
    if (low.x > high.x) return {};
    GlyphShape shape = Blank(_corner.x + low.x - 1, _corner.y - low.y + 1, high.x - low.x + 3, high.y - low.y + 3);
    for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) {
            const size_t at = static_cast<size_t>(y - low.y + 1) * shape.width + x - low.x + 1;
            shape.coverage[at] = static_cast<uint8_t>(std::lround(255 * reaching[{x, y}]));
        }
    }
    return shape;
}

}  // namespace

// Stamps a soft disc on every covered pixel, which rounds the corners. The result has a clear border, so that
// filtering never reaches a neighbour in the atlas.
GlyphShape Grow(const GlyphShape& shape, float radius) {
    const int reach = static_cast<int>(std::ceil(radius));
    const int margin = reach + 1;
    GlyphShape grown{shape.left - margin, shape.top + margin, shape.width + 2 * margin, shape.height + 2 * margin};
    grown.coverage.resize(static_cast<size_t>(grown.width) * grown.height);

    struct Dot {
        int offset;
        int gain;  // the further inside the disc, the more a faint pixel counts
    };
    std::vector<Dot> disc;
    for (int y = -reach; y <= reach; ++y) {
        for (int x = -reach; x <= reach; ++x) {
            const auto gain = static_cast<int>(255 * (radius - std::hypot(x, y)));
            if (gain > -255) disc.push_back({y * grown.width + x, gain});
        }
    }
    for (int y = 0; y < shape.height; ++y) {
        for (int x = 0; x < shape.width; ++x) {
            const int covered = shape.coverage[y * shape.width + x];
            if (covered == 0) continue;
            uint8_t* center = &grown.coverage[(y + margin) * grown.width + x + margin];
            // Beyond the shape, the disc of a solid pixel inside it covers nothing that a neighbour's on the way
            // out does not cover as much.
            if (IsInside(shape, x, y)) {
                *center = 255;
                continue;
            }
            for (const Dot dot : disc)
                center[dot.offset] = std::clamp<int>(covered + dot.gain, center[dot.offset], 255);
        }
    }
    return grown;
}

bool IsLow(const GlyphShape& ink, int pixelSize) {
    return static_cast<float>(ink.top) < 0.35f * static_cast<float>(pixelSize);
}

std::vector<size_t> FindSlots(const std::vector<bool>& isJoined, const std::vector<bool>& isLow) {
    std::vector<size_t> slots;
    for (size_t i = 1; i + 1 < isJoined.size(); ++i) {
        if (isLow[i] && !isLow[i - 1] && !isLow[i + 1] && isJoined[i] && isJoined[i + 1]) slots.push_back(i - 1);
    }
    return slots;
}

GlyphShape SlotOf(const std::array<InkAt, 3>& letters, float radius) {
    const bool isBlank = std::ranges::all_of(letters, [](const InkAt& letter) { return letter.ink.width == 0; });
    // Outlines that leave a gap of a slit or more between them everywhere close no slit.
    if (isBlank || radius <= 0 || !AreNear(letters.front(), letters.back(), (2 + SLIT) * radius + 2)) return {};
    return Run(letters, radius).Filler();
}

}  // namespace platform
