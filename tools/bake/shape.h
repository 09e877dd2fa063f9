#pragma once

#include <vector>

#include "bake/bitmap.h"

namespace bake {

// One edge of the bands that a picture's shape is drawn in: the rows and columns of pixels, from its top left.
struct ShapeEdge {
    int y = 0;
    int left = 0;
    int right = 0;
    bool operator==(const ShapeEdge&) const = default;
};

// The edges, from the top down, of a run of bands: the band between two edges is the shape between their two lines, so
// that neighbours share their corners.
using ShapePiece = std::vector<ShapeEdge>;

// Runs of bands, from the top down, that hold every pixel of the picture that is not clear, and as much round it as a
// filter reaches at the smallest level. Clear rows between two runs are left out. Every number is a multiple of `grid`.
// Empty when the bands would save little of a small picture, which is then drawn whole.
std::vector<ShapePiece> TrimmedShape(const Bitmap& picture, int grid);

// Pixels from the picture's top left, the last ones excluded.
struct PixelBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const PixelBox&) const = default;
};

// A few boxes on the grid, largest first and not overlapping, where the picture covers whatever is under it at every
// level: each pixel within them is opaque, and so is every pixel that a filter there reaches at the smallest level.
// Boxes that would hide little are left out.
std::vector<PixelBox> SolidParts(const Bitmap& picture, int grid);
// Whether the box covers whatever is under it at every level: the pixels that a filter within it reaches are opaque.
bool IsSolid(const Bitmap& picture, PixelBox box, int grid);

}  // namespace bake
