#include "platform/render/cover_mask.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr int CELL = 4;

Vec2 Low(const Quad& quad) { return glm::min(glm::min(quad[0], quad[1]), glm::min(quad[2], quad[3])); }
Vec2 High(const Quad& quad) { return glm::max(glm::max(quad[0], quad[1]), glm::max(quad[2], quad[3])); }

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Within or on the edge of a convex quad of either winding.
bool IsInside(const Quad& quad, Vec2 point) {
    bool hasLeft = false;
    bool hasRight = false;
    for (size_t i = 0; i < quad.size(); ++i) {
        const float side = Cross(quad[(i + 1) % quad.size()] - quad[i], point - quad[i]);
        hasLeft = hasLeft || side > 0;
        hasRight = hasRight || side < 0;
    }
    return !(hasLeft && hasRight);
}

}  // namespace

void CoverMask::Reset(glm::ivec2 pixels) {
    _pixels = glm::max(pixels, glm::ivec2(1));
    _columns = (_pixels.x + CELL - 1) / CELL;
    _rows = (_pixels.y + CELL - 1) / CELL;
    _cells.assign(static_cast<size_t>(_columns) * _rows, 0);
}

void CoverMask::Cover(const Quad& quad, Rect clip) {
    const Vec2 low = glm::max(Low(quad), clip.min);
    const Vec2 high = glm::min(High(quad), clip.max);
    const int firstColumn = std::max(0, static_cast<int>(std::ceil(low.x / CELL)));
    const int firstRow = std::max(0, static_cast<int>(std::ceil(low.y / CELL)));
    const int endColumn = std::min(_columns, static_cast<int>(std::floor(high.x / CELL)));
    const int endRow = std::min(_rows, static_cast<int>(std::floor(high.y / CELL)));
    if (firstColumn >= endColumn || firstRow >= endRow) return;
    const bool isUpright =
        (quad[0].x == quad[3].x && quad[1].x == quad[2].x && quad[0].y == quad[1].y && quad[2].y == quad[3].y) ||
        (quad[0].y == quad[3].y && quad[1].y == quad[2].y && quad[0].x == quad[1].x && quad[2].x == quad[3].x);
    // A cell is within when its four corners are; neighbours share theirs.
    const int width = endColumn - firstColumn + 1;
    std::vector<uint8_t>& inside = _corners;
    inside.resize(static_cast<size_t>(width) * (endRow - firstRow + 1));
    for (int row = firstRow; row <= endRow; ++row) {
        for (int column = firstColumn; column <= endColumn; ++column) {
            const Vec2 corner(static_cast<float>(column * CELL), static_cast<float>(row * CELL));
            inside[static_cast<size_t>(row - firstRow) * width + column - firstColumn] =
                isUpright || IsInside(quad, corner);
        }
    }
    for (int row = firstRow; row < endRow; ++row) {
        const uint8_t* above = &inside[static_cast<size_t>(row - firstRow) * width];
        const uint8_t* below = above + width;
        for (int column = 0; column < endColumn - firstColumn; ++column) {
            if (above[column] && above[column + 1] && below[column] && below[column + 1]) {
                _cells[static_cast<size_t>(row) * _columns + firstColumn + column] = 1;
            }
        }
    }
}

bool CoverMask::Hides(const Quad& quad, Rect clip) const {
    const Vec2 low = glm::max(Low(quad), clip.min);
    const Vec2 high = glm::min(High(quad), clip.max);
    if (low.x >= high.x || low.y >= high.y) return true;
    // The pixels whose middles the quad may hold, and one more on each side for rounding.
    const auto cell = [](float pixel, int pixels) { return std::clamp(static_cast<int>(pixel), 0, pixels - 1) / CELL; };
    const int firstColumn = cell(std::floor(low.x) - 1, _pixels.x);
    const int firstRow = cell(std::floor(low.y) - 1, _pixels.y);
    const int lastColumn = cell(std::ceil(high.x), _pixels.x);
    const int lastRow = cell(std::ceil(high.y), _pixels.y);
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            if (!IsCovered(column, row)) return false;
        }
    }
    return true;
}

}  // namespace platform
