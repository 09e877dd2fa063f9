#include "platform/render/glyph_shapes.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

namespace platform {
namespace {

struct Placed {
    GlyphShape shape;
    glm::ivec2 pen;
};

// All the letters in one shape, each pixel as covered as the most covering letter makes it.
GlyphShape Together(const std::vector<Placed>& letters) {
    int left = INT_MAX, right = INT_MIN, top = INT_MIN, bottom = INT_MAX;
    for (const auto& [shape, pen] : letters) {
        left = std::min(left, pen.x + shape.left);
        right = std::max(right, pen.x + shape.left + shape.width);
        top = std::max(top, pen.y + shape.top);
        bottom = std::min(bottom, pen.y + shape.top - shape.height);
    }
    GlyphShape all{left, top, right - left, top - bottom};
    all.coverage.resize(static_cast<size_t>(all.width) * all.height);
    for (const auto& [shape, pen] : letters) {
        const int row = top - (pen.y + shape.top);
        const int column = pen.x + shape.left - left;
        for (int y = 0; y < shape.height; ++y) {
            for (int x = 0; x < shape.width; ++x) {
                uint8_t& covered = all.coverage[(row + y) * all.width + column + x];
                covered = std::max(covered, shape.coverage[y * shape.width + x]);
            }
        }
    }
    return all;
}

bool IsLow(const GlyphShape& shape, int pixelSize) { return static_cast<float>(shape.top) < 0.35f * pixelSize; }

// Over a point or a comma between two letters the outlines of the letters would leave a slot of background, which
// reads as the upper dot of a colon. A block between the letters, up to where their tops begin to part, closes it.
void AddBridges(std::vector<Placed>& letters, int pixelSize, float radius) {
    const size_t count = letters.size();
    letters.reserve(2 * count);
    for (size_t i = 1; i + 1 < count; ++i) {
        const auto& [low, pen] = letters[i];
        const Placed& left = letters[i - 1];
        const Placed& right = letters[i + 1];
        if (!IsLow(low, pixelSize) || IsLow(left.shape, pixelSize) || IsLow(right.shape, pixelSize)) continue;
        if (left.pen.y != pen.y || right.pen.y != pen.y) continue;
        const int from = left.pen.x + left.shape.left + left.shape.width;
        const int to = right.pen.x + right.shape.left;
        const int top = std::min(left.shape.top, right.shape.top) - static_cast<int>(std::ceil(radius));
        if (to <= from || top <= low.top) continue;
        GlyphShape block{from - pen.x, top, to - from, top - low.top};
        block.coverage.assign(static_cast<size_t>(block.width) * block.height, 255);
        letters.push_back({std::move(block), pen});
    }
}

// The most (or least) covered pixel of each run of 2 × half + 1 in a row, centred on each pixel; the runs stop at the
// ends of the row. Each pixel costs the same, however long the run.
template <class Pick>
void SpreadRow(const uint8_t* row, int width, int half, Pick pick, uint8_t* spread) {
    const int run = 2 * half + 1;
    std::vector<uint8_t> fromStart(width), toEnd(width);
    for (int x = 0; x < width; ++x) fromStart[x] = x % run == 0 ? row[x] : pick(fromStart[x - 1], row[x]);
    for (int x = width - 1; x >= 0; --x) {
        toEnd[x] = x % run == run - 1 || x == width - 1 ? row[x] : pick(toEnd[x + 1], row[x]);
    }
    for (int x = 0; x < width; ++x) {
        const int first = std::max(x - half, 0);
        const int last = std::min(x + half, width - 1);
        // The run meets at most two blocks: the end of the first one and the start of the next.
        spread[x] = pick(toEnd[first], fromStart[last]);
    }
}

// Each pixel as covered as the most, or the least, covered one in the disc round it. The disc is a stack of runs, so
// a shape costs a few passes of its rows rather than one look for each pixel of the disc.
template <class Pick>
GlyphShape Spread(const GlyphShape& shape, float radius, Pick pick) {
    const int reach = static_cast<int>(std::floor(radius));
    std::vector<std::vector<uint8_t>> byHalf(reach + 1);
    for (int dy = 0; dy <= reach; ++dy) {
        const auto half = static_cast<int>(std::floor(std::sqrt(radius * radius - static_cast<float>(dy * dy))));
        std::vector<uint8_t>& runs = byHalf[half];
        if (!runs.empty()) continue;
        runs.resize(shape.coverage.size());
        for (int y = 0; y < shape.height; ++y) {
            SpreadRow(&shape.coverage[y * shape.width], shape.width, half, pick, &runs[y * shape.width]);
        }
    }
    GlyphShape spread = shape;
    for (int y = 0; y < shape.height; ++y) {
        for (int dy = -reach; dy <= reach; ++dy) {
            if (y + dy < 0 || y + dy >= shape.height) continue;
            const auto half = static_cast<int>(std::floor(std::sqrt(radius * radius - static_cast<float>(dy * dy))));
            const uint8_t* runs = &byHalf[half][(y + dy) * shape.width];
            uint8_t* row = &spread.coverage[y * shape.width];
            for (int x = 0; x < shape.width; ++x) row[x] = pick(row[x], runs[x]);
        }
    }
    return spread;
}

// Covers the gaps and notches up to twice the radius across; the rest of the edge stays where it was.
GlyphShape Close(const GlyphShape& shape, float radius) {
    // Room for the growing, and round that for the shrinking, which must see all that grew.
    const int reach = 2 * (static_cast<int>(std::floor(radius)) + 1);
    GlyphShape padded{shape.left - reach, shape.top + reach, shape.width + 2 * reach, shape.height + 2 * reach};
    padded.coverage.resize(static_cast<size_t>(padded.width) * padded.height);
    for (int y = 0; y < shape.height; ++y) {
        std::copy_n(&shape.coverage[y * shape.width], shape.width,
                    &padded.coverage[(y + reach) * padded.width + reach]);
    }
    const auto most = [](uint8_t a, uint8_t b) { return std::max(a, b); };
    const auto least = [](uint8_t a, uint8_t b) { return std::min(a, b); };
    const GlyphShape closed = Spread(Spread(padded, radius, most), radius, least);
    GlyphShape cropped = shape;
    for (int y = 0; y < shape.height; ++y) {
        std::copy_n(&closed.coverage[(y + reach) * padded.width + reach], shape.width,
                    &cropped.coverage[y * shape.width]);
    }
    return cropped;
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
            for (const Dot dot : disc)
                center[dot.offset] = std::clamp<int>(covered + dot.gain, center[dot.offset], 255);
        }
    }
    return grown;
}

GlyphShape OutlineOfRun(std::span<const RunLetter> letters, int pixelSize, float radius) {
    std::vector<Placed> placed;
    for (const RunLetter& letter : letters) {
        GlyphShape shape = Fonts::Instance().Rasterize(letter.character, pixelSize);
        if (shape.width > 0 && shape.height > 0) placed.push_back({std::move(shape), letter.pen});
    }
    if (placed.empty()) return {};
    AddBridges(placed, pixelSize, radius);
    // The gaps between neighbours close as far as the outline is wide.
    return Close(Grow(Together(placed), radius), radius);
}

}  // namespace platform
