#include "platform/render/glyph_shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace platform {

namespace {

// How far the middle of a closed slot dips, in outline widths.
constexpr float DIP = 0.5f;

// Solid, with four solid neighbours.
bool IsInside(const GlyphShape& shape, int x, int y) {
    const auto at = [&](int column, int row) {
        const bool isIn = column >= 0 && row >= 0 && column < shape.width && row < shape.height;
        return isIn ? shape.coverage[static_cast<size_t>(row) * shape.width + column] : 0;
    };
    return at(x, y) == 255 && at(x - 1, y) == 255 && at(x + 1, y) == 255 && at(x, y - 1) == 255 && at(x, y + 1) == 255;
}

// How high the ink reaches over the columns [from, to) of the run, at least half covered; the bottom when it does not.
int InkTop(const InkAt& letter, int from, int to, int bottom) {
    int top = bottom;
    for (int x = std::max(from, letter.pen.x + letter.ink.left); x < to; ++x) {
        const int column = x - letter.pen.x - letter.ink.left;
        if (column >= letter.ink.width) break;
        for (int row = 0; row < letter.ink.height; ++row) {
            if (letter.ink.coverage[static_cast<size_t>(row) * letter.ink.width + column] < 128) continue;
            top = std::max(top, letter.pen.y + letter.ink.top - row);
            break;
        }
    }
    return top;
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

// Ink between the two letters, from the point's top up to the height that each letter's ink has on its side of the
// slot, with a dip in the middle, grown as a letter is: the slot's edge is as round as the outline's own, and no
// higher than the letters beside it.
GlyphShape SlotOf(const std::array<InkAt, 3>& letters, float radius) {
    const auto& [left, point, right] = letters;
    const int from = left.pen.x + left.ink.left + left.ink.width;
    const int to = right.pen.x + right.ink.left;
    const int bottom = point.pen.y + point.ink.top;
    const int reach = static_cast<int>(std::ceil(radius));
    const auto leftTop = static_cast<float>(InkTop(left, from - reach, from, bottom));
    const auto rightTop = static_cast<float>(InkTop(right, to, to + reach, bottom));
    const int top = static_cast<int>(std::max(leftTop, rightTop));
    if (to <= from || top <= bottom) return {};

    GlyphShape filler{from, top, to - from, top - bottom};
    filler.coverage.resize(static_cast<size_t>(filler.width) * filler.height);
    for (int x = 0; x < filler.width; ++x) {
        const float share = (static_cast<float>(x) + 0.5f) / static_cast<float>(filler.width);
        const float height =
            leftTop + (rightTop - leftTop) * share - DIP * radius * std::sin(std::numbers::pi_v<float> * share);
        for (int y = 0; y < filler.height; ++y) {
            // A row, counted down from the top, is covered as far as the curve reaches into it.
            const float covered = std::clamp(height - static_cast<float>(top - y - 1), 0.0f, 1.0f);
            filler.coverage[static_cast<size_t>(y) * filler.width + x] =
                static_cast<uint8_t>(std::lround(255 * covered));
        }
    }
    return Grow(filler, radius);
}

}  // namespace platform
