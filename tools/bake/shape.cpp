#include "bake/shape.h"

#include <algorithm>
#include <optional>
#include <tuple>

namespace bake {
namespace {

// More bands follow a round shape more closely, but each costs its two triangles wherever it is drawn.
constexpr size_t MOST_BANDS = 12;
// A merge of two bands that adds less than this share of the whole picture is worth its saved triangles.
constexpr double SMALL_GROWTH = 0.02;
// Triangles cost more than pixels: bands that keep more than this share of the picture are not worth theirs.
constexpr double LARGEST_KEPT = 0.75;
// A picture at least this tall is cut into bands no taller than a share of it, even where that trims nothing: what
// stands in front of it in a crowd hides its lower bands, and a band is left out only when it is hidden whole.
constexpr int STRIPPED_HEIGHT = 120;
constexpr int STRIPS = 10;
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
    // Clear rows above and below go; a clear gap within stays, as clear bands.
    while (!grown.empty() && grown.front().IsEmpty()) grown.erase(grown.begin());
    while (!grown.empty() && grown.back().IsEmpty()) grown.pop_back();
    return grown;
}

size_t CountDrawn(const std::vector<Band>& bands) {
    return static_cast<size_t>(std::ranges::count_if(bands, [](const Band& band) { return !band.IsEmpty(); }));
}

// Joins the pair of neighbours that grows the least, as long as that is little or there are too many bands; of pairs
// that grow alike, the one that makes the lowest band, so that strips come out even. A clear band costs nothing, and is
// left out when drawn. No band grows taller than `tallest` unless there are too many, and then as few as can be.
void Merge(std::vector<Band>& bands, int wholeArea, int tallest) {
    while (bands.size() > 1) {
        const bool isOverBudget = CountDrawn(bands) > MOST_BANDS;
        std::optional<std::tuple<bool, int, int, size_t>> best;  // too tall, growth, height, first of the pair
        for (size_t i = 0; i + 1 < bands.size(); ++i) {
            const Band joined = bands[i].Joined(bands[i + 1]);
            const int height = joined.bottom - joined.top;
            const bool isTooTall = !joined.IsEmpty() && height > tallest;
            if (isTooTall && !isOverBudget) continue;
            const std::tuple pair{isTooTall, joined.Area() - bands[i].Area() - bands[i + 1].Area(), height, i};
            if (!best || pair < *best) best = pair;
        }
        if (!best || (!isOverBudget && std::get<1>(*best) >= SMALL_GROWTH * wholeArea)) return;
        const size_t first = std::get<3>(*best);
        bands[first] = bands[first].Joined(bands[first + 1]);
        bands.erase(bands.begin() + static_cast<std::ptrdiff_t>(first) + 1);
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

std::vector<ShapePiece> TrimmedShape(const Bitmap& picture, int grid) {
    std::vector<Band> bands = Grown(Rows(picture, grid), grid, picture.width);
    if (bands.empty()) return {};
    const int wholeArea = picture.width * picture.height;
    const bool isStripped = picture.height >= STRIPPED_HEIGHT;
    const int tallest = isStripped ? RoundUp((picture.height + STRIPS - 1) / STRIPS, grid) : picture.height;
    Merge(bands, wholeArea, tallest);

    // Each run of bands without a clear one between is a piece. An edge between two bands is as wide as both, so that
    // the shape between two edges holds each band whole.
    std::vector<ShapePiece> pieces;
    double kept = 0;
    for (size_t first = 0; first < bands.size();) {
        if (bands[first].IsEmpty()) {
            ++first;
            continue;
        }
        size_t end = first;
        while (end < bands.size() && !bands[end].IsEmpty()) ++end;
        ShapePiece& piece = pieces.emplace_back();
        piece.push_back({bands[first].top, bands[first].left, bands[first].right});
        for (size_t i = first; i < end; ++i) {
            const Band edge = i + 1 < end ? bands[i].Widened(bands[i + 1]) : bands[i];
            piece.push_back({bands[i].bottom, edge.left, edge.right});
        }
        for (size_t i = 0; i + 1 < piece.size(); ++i) {
            const int widths = piece[i].right - piece[i].left + piece[i + 1].right - piece[i + 1].left;
            kept += 0.5 * widths * (piece[i + 1].y - piece[i].y);
        }
        first = end;
    }
    if (!isStripped && kept > LARGEST_KEPT * wholeArea) return {};
    return pieces;
}

}  // namespace bake
