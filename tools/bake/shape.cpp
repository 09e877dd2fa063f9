#include "bake/shape.h"

#include <algorithm>
#include <tuple>

namespace bake {
namespace {

// More bands follow a round shape more closely, but each costs its two triangles wherever it is drawn.
constexpr size_t MOST_BANDS = 4;
// A merge of two bands that adds less than this share of the whole picture is worth its saved triangles.
constexpr double SMALL_GROWTH = 0.02;
// Triangles cost more than pixels: bands that keep more than this share of the picture are not worth theirs.
constexpr double LARGEST_KEPT = 0.75;
// In cells of the grid: a smaller solid part hides too little to be worth testing against.
constexpr int SMALLEST_SOLID = 9;
// Each one costs a test wherever the sprite is drawn, and more hid no more in a crowd.
constexpr size_t MOST_SOLID_PARTS = 2;

struct Band {
    int top = 0;
    int bottom = 0;
    int left = 0;
    int right = 0;

    bool IsEmpty() const { return left >= right; }
    int Area() const { return IsEmpty() ? 0 : (bottom - top) * (right - left); }
    // As wide as both.
    Band Widened(const Band& other) const {
        if (other.IsEmpty()) return *this;
        if (IsEmpty()) return {top, bottom, other.left, other.right};
        return {top, bottom, std::min(left, other.left), std::max(right, other.right)};
    }
    Band Joined(const Band& below) const {
        Band joined = Widened(below);
        joined.bottom = below.bottom;
        return joined;
    }
};

int RoundDown(int value, int grid) { return value / grid * grid; }
int RoundUp(int value, int grid) { return (value + grid - 1) / grid * grid; }

// Rows of `grid` pixels, each as wide as what is not clear in it.
std::vector<Band> Rows(const Bitmap& picture, int grid) {
    std::vector<Band> rows;
    for (int top = 0; top < picture.height; top += grid) {
        Band row{top, std::min(top + grid, picture.height), picture.width, 0};
        for (int y = row.top; y < row.bottom; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                if (picture.At(x, y).a == 0) continue;
                row.left = std::min(row.left, x);
                row.right = std::max(row.right, x + 1);
            }
        }
        rows.push_back(row);
    }
    return rows;
}

// The filter of the smallest level reaches one of its pixels, `grid` of these, beyond the last that is not clear: so
// each row takes in the rows beside it and one step more on either side.
std::vector<Band> Grown(const std::vector<Band>& rows, int grid, int width) {
    std::vector<Band> grown;
    for (size_t i = 0; i < rows.size(); ++i) {
        Band band = rows[i];
        if (i > 0) band = band.Widened(rows[i - 1]);
        if (i + 1 < rows.size()) band = band.Widened(rows[i + 1]);
        if (!band.IsEmpty()) {
            band.left = std::max(0, RoundDown(band.left, grid) - grid);
            band.right = std::min(width, RoundUp(band.right, grid) + grid);
        }
        grown.push_back(band);
    }
    // Clear rows above and below go; a clear gap within is spanned.
    while (!grown.empty() && grown.front().IsEmpty()) grown.erase(grown.begin());
    while (!grown.empty() && grown.back().IsEmpty()) grown.pop_back();
    return grown;
}

// Joins the pair of neighbours that grows the least, as long as that is little or there are too many bands.
void Merge(std::vector<Band>& bands, int wholeArea) {
    while (bands.size() > 1) {
        size_t best = 0;
        int bestGrowth = 0;
        for (size_t i = 0; i + 1 < bands.size(); ++i) {
            const int growth = bands[i].Joined(bands[i + 1]).Area() - bands[i].Area() - bands[i + 1].Area();
            if (i == 0 || growth < bestGrowth) std::tie(best, bestGrowth) = std::pair(i, growth);
        }
        if (bands.size() <= MOST_BANDS && bestGrowth >= SMALL_GROWTH * wholeArea) return;
        bands[best] = bands[best].Joined(bands[best + 1]);
        bands.erase(bands.begin() + static_cast<std::ptrdiff_t>(best) + 1);
    }
}

// Which cells of the grid are opaque, and have only opaque cells round them.
std::vector<std::vector<bool>> SolidCells(const Bitmap& picture, int grid) {
    const int columns = picture.width / grid;
    const int rows = picture.height / grid;
    std::vector opaque(rows, std::vector<bool>(columns, true));
    for (int y = 0; y < rows * grid; ++y) {
        for (int x = 0; x < columns * grid; ++x) {
            if (picture.At(x, y).a < 255) opaque[y / grid][x / grid] = false;
        }
    }
    std::vector solid(rows, std::vector<bool>(columns, false));
    for (int row = 1; row + 1 < rows; ++row) {
        for (int column = 1; column + 1 < columns; ++column) {
            bool isSolid = true;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) isSolid = isSolid && opaque[row + dy][column + dx];
            }
            solid[row][column] = isSolid;
        }
    }
    return solid;
}

// The largest rectangle of true cells, in cells, and its area: the largest under the histogram of each row.
std::pair<PixelBox, int> LargestBox(const std::vector<std::vector<bool>>& cells) {
    PixelBox best;
    int bestArea = 0;
    std::vector<int> heights(cells.empty() ? 0 : cells.front().size(), 0);
    for (size_t row = 0; row < cells.size(); ++row) {
        for (size_t column = 0; column < heights.size(); ++column) {
            heights[column] = cells[row][column] ? heights[column] + 1 : 0;
        }
        std::vector<size_t> rising;
        for (size_t column = 0; column <= heights.size(); ++column) {
            const int height = column < heights.size() ? heights[column] : 0;
            while (!rising.empty() && heights[rising.back()] >= height) {
                const int top = heights[rising.back()];
                rising.pop_back();
                const size_t left = rising.empty() ? 0 : rising.back() + 1;
                if (const int area = top * static_cast<int>(column - left); area > bestArea) {
                    bestArea = area;
                    best = {static_cast<int>(left), static_cast<int>(row) + 1 - top, static_cast<int>(column),
                            static_cast<int>(row) + 1};
                }
            }
            rising.push_back(column);
        }
    }
    return {best, bestArea};
}

}  // namespace

std::vector<PixelBox> SolidParts(const Bitmap& picture, int grid) {
    auto solid = SolidCells(picture, grid);
    std::vector<PixelBox> parts;
    while (parts.size() < MOST_SOLID_PARTS) {
        const auto [part, area] = LargestBox(solid);
        if (area < SMALLEST_SOLID) break;
        for (int row = part.top; row < part.bottom; ++row) {
            for (int column = part.left; column < part.right; ++column) solid[row][column] = false;
        }
        parts.push_back({part.left * grid, part.top * grid, part.right * grid, part.bottom * grid});
    }
    return parts;
}

bool IsSolid(const Bitmap& picture, PixelBox box, int grid) {
    const int left = std::max(0, RoundDown(box.left, grid) - grid);
    const int top = std::max(0, RoundDown(box.top, grid) - grid);
    const int right = std::min(picture.width, RoundUp(box.right, grid) + grid);
    const int bottom = std::min(picture.height, RoundUp(box.bottom, grid) + grid);
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            if (picture.At(x, y).a < 255) return false;
        }
    }
    return left < right && top < bottom;
}

std::vector<ShapeEdge> TrimmedShape(const Bitmap& picture, int grid) {
    std::vector<Band> bands = Grown(Rows(picture, grid), grid, picture.width);
    if (bands.empty()) return {};
    const int wholeArea = picture.width * picture.height;
    Merge(bands, wholeArea);

    // An edge between two bands is as wide as both, so that the shape between two edges holds each band whole.
    std::vector<ShapeEdge> edges{{bands.front().top, bands.front().left, bands.front().right}};
    for (size_t i = 0; i < bands.size(); ++i) {
        const Band edge = i + 1 < bands.size() ? bands[i].Widened(bands[i + 1]) : bands[i];
        edges.push_back({bands[i].bottom, edge.left, edge.right});
    }
    double kept = 0;
    for (size_t i = 0; i + 1 < edges.size(); ++i) {
        const int widths = edges[i].right - edges[i].left + edges[i + 1].right - edges[i + 1].left;
        kept += 0.5 * widths * (edges[i + 1].y - edges[i].y);
    }
    if (kept > LARGEST_KEPT * wholeArea) return {};
    return edges;
}

}  // namespace bake
