#include "bake/shape.h"

#include <gmock/gmock.h>

#include <cmath>

namespace bake {
namespace {

constexpr int GRID = 4;

// Clear, with an opaque disc whose rim fades, and a faint speck in a corner.
Bitmap Disc(int size, float radius) {
    Bitmap picture{size, size};
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float distance = std::hypot(x + 0.5f - size / 2.0f, y + 0.5f - size / 2.0f);
            const float alpha = std::clamp(radius - distance, 0.0f, 1.0f);
            picture.At(x, y).a = static_cast<uint8_t>(std::lround(alpha * 255));
        }
    }
    picture.At(size - 7, 5).a = 1;
    return picture;
}

// Whether a point lies between two edges of a piece, in the shape that joins their ends.
bool IsWithin(const std::vector<ShapePiece>& pieces, float x, float y) {
    for (const ShapePiece& edges : pieces) {
        for (size_t i = 0; i + 1 < edges.size(); ++i) {
            const ShapeEdge& top = edges[i];
            const ShapeEdge& bottom = edges[i + 1];
            if (y < top.y || y > bottom.y) continue;
            const float share = (y - top.y) / static_cast<float>(bottom.y - top.y);
            const float left = top.left + (bottom.left - top.left) * share;
            const float right = top.right + (bottom.right - top.right) * share;
            if (x >= left && x <= right) return true;
        }
    }
    return false;
}

TEST(Shape, HoldsAllThatShowsAndWhatTheFilterReachesButNotTheCorners) {
    // Bands that would save little are not worth their triangles: a faint speck in a corner keeps nearly the whole of
    // a small picture.
    EXPECT_TRUE(TrimmedShape(Disc(64, 25), GRID).empty());
    EXPECT_TRUE(TrimmedShape(Bitmap{40, 40}, GRID).empty());
    for (const int size : {200, 320}) {
        const Bitmap picture = Disc(size, size * 0.4f);
        const std::vector<ShapePiece> pieces = TrimmedShape(picture, GRID);
        ASSERT_FALSE(pieces.empty()) << size;
        double area = 0;
        for (const ShapePiece& edges : pieces) {
            ASSERT_GE(edges.size(), 2) << size;
            for (size_t i = 0; i + 1 < edges.size(); ++i) {
                EXPECT_LT(edges[i].y, edges[i + 1].y);
                area += 0.5 * (edges[i].right - edges[i].left + edges[i + 1].right - edges[i + 1].left) *
                        (edges[i + 1].y - edges[i].y);
                for (const ShapeEdge& edge : {edges[i], edges[i + 1]}) {
                    EXPECT_EQ(edge.y % GRID + edge.left % GRID + edge.right % GRID, 0);
                }
            }
        }
        // Round a pixel that shows, the filter of the smallest level reaches the blocks next to its own.
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                if (picture.At(x, y).a == 0) continue;
                for (const int dy : {-1, 0, 1, 2}) {
                    for (const int dx : {-1, 0, 1, 2}) {
                        const auto reach = [&](int pixel, int step) {
                            return static_cast<float>(std::clamp((pixel / GRID + step) * GRID, 0, size));
                        };
                        ASSERT_TRUE(IsWithin(pieces, reach(x, dx), reach(y, dy))) << x << ", " << y << " at " << size;
                    }
                }
            }
        }
        EXPECT_LT(area, 0.75 * size * size) << "the corners are left out";
    }
}

// In a crowd the lower part of a tall sprite is hidden by those in front, and a band goes only when it is hidden
// whole; what is clear between two parts is not drawn at all.
TEST(Shape, ATallPictureIsCutIntoStripsAndClearRowsBetweenItsPartsAreLeftOut) {
    constexpr int WIDTH = 200;
    constexpr int HEIGHT = 480;
    Bitmap picture{WIDTH, HEIGHT};
    const Bitmap disc = Disc(WIDTH, WIDTH * 0.45f);
    for (const int top : {0, HEIGHT - WIDTH}) {
        for (int y = 0; y < WIDTH; ++y) {
            for (int x = 0; x < WIDTH; ++x) picture.At(x, top + y) = disc.At(x, y);
        }
    }
    const std::vector<ShapePiece> pieces = TrimmedShape(picture, GRID);
    ASSERT_EQ(pieces.size(), 2);
    EXPECT_LE(pieces[0].back().y, WIDTH + GRID);
    EXPECT_GE(pieces[1].front().y, HEIGHT - WIDTH - GRID);
    for (const ShapePiece& edges : pieces) {
        for (size_t i = 0; i + 1 < edges.size(); ++i) EXPECT_LE(edges[i + 1].y - edges[i].y, HEIGHT / 8);
    }

    // A tall block with nothing to trim is cut all the same.
    Bitmap block{40, HEIGHT};
    for (int y = 0; y < HEIGHT; ++y) {
        for (int x = 0; x < 40; ++x) block.At(x, y).a = 255;
    }
    const std::vector<ShapePiece> strips = TrimmedShape(block, GRID);
    ASSERT_EQ(strips.size(), 1);
    EXPECT_EQ(strips[0].front().y, 0);
    EXPECT_EQ(strips[0].back().y, HEIGHT);
    EXPECT_GE(strips[0].size(), 9);
}

TEST(Shape, SolidPartsAreOpaqueAsFarAsTheFilterReachesAndDoNotOverlap) {
    const Bitmap picture = Disc(120, 50);
    const std::vector<PixelBox> parts = SolidParts(picture, GRID);
    ASSERT_GE(parts.size(), 2);
    int area = 0;
    for (size_t i = 0; i < parts.size(); ++i) {
        const PixelBox& part = parts[i];
        area += (part.right - part.left) * (part.bottom - part.top);
        for (int y = part.top - GRID; y < part.bottom + GRID; ++y) {
            for (int x = part.left - GRID; x < part.right + GRID; ++x) ASSERT_EQ(picture.At(x, y).a, 255);
        }
        for (size_t j = 0; j < i; ++j) {
            const PixelBox& other = parts[j];
            const bool overlaps = part.left < other.right && other.left < part.right && part.top < other.bottom &&
                                  other.top < part.bottom;
            EXPECT_FALSE(overlaps) << i << " and " << j;
        }
    }
    EXPECT_GT(area, 0.5 * 3.14159 * 50 * 50) << "they hide most of the disc";
    EXPECT_TRUE(IsSolid(picture, {40, 40, 80, 80}, GRID));
    EXPECT_FALSE(IsSolid(picture, {40, 40, 80, 108}, GRID)) << "the rim is within the filter's reach";
    EXPECT_TRUE(SolidParts(Disc(40, 5), GRID).empty());
}

}  // namespace
}  // namespace bake
