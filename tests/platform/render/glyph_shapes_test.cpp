#include "platform/render/glyph_shapes.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <map>
#include <set>

#include "platform/render/text_layout.h"
#include "support/baked_fonts.h"

namespace platform {
namespace {

// A canvas 720 units wide fills 360, 540 and 1080 pixels.
constexpr std::array PIXELS_PER_UNIT{0.5f, 0.75f, 1.5f};

struct Style {
    float size;
    float outline;
};
// Labels, the evolve banner's, and the store's gems.
constexpr Style LABEL{28, 4};
constexpr Style BANNER{42, 5};
constexpr Style GEMS{38, 4};
constexpr Style PRICES{30, 4};

// Cover by pixel, the row counted up from the baseline. Shapes are blended over it, as the painter blends them.
using Picture = std::map<std::pair<int, int>, float>;

void LayOver(Picture& picture, const GlyphShape& shape, glm::ivec2 pen) {
    for (int row = 0; row < shape.height; ++row) {
        for (int column = 0; column < shape.width; ++column) {
            float& covered = picture[{pen.x + shape.left + column, pen.y + shape.top - row}];
            covered += shape.coverage[row * shape.width + column] / 255.0f * (1 - covered);
        }
    }
}

float At(const Picture& picture, int x, int y) {
    const auto found = picture.find({x, y});
    return found == picture.end() ? 0 : found->second;
}

// The background, at most half covered, that reaches beyond the picture through neighbours across or up and down.
std::set<std::pair<int, int>> OpenOf(const Picture& picture) {
    int left = INT_MAX, right = INT_MIN, bottom = INT_MAX, top = INT_MIN;
    for (const auto& [pixel, covered] : picture) {
        left = std::min(left, pixel.first - 1), right = std::max(right, pixel.first + 1);
        bottom = std::min(bottom, pixel.second - 1), top = std::max(top, pixel.second + 1);
    }
    std::set<std::pair<int, int>> open;
    std::vector<std::pair<int, int>> next{{left, bottom}};
    while (!next.empty()) {
        const auto [x, y] = next.back();
        next.pop_back();
        if (x < left || x > right || y < bottom || y > top || At(picture, x, y) >= 0.5f || !open.insert({x, y}).second)
            continue;
        next.insert(next.end(), {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}});
    }
    return open;
}

// Whether a disc of `radius` that holds the pixel fits in the background: then the pixel is in no gap narrower than
// twice that radius.
bool IsInAWideGap(const Picture& picture, int x, int y, float radius) {
    const int reach = static_cast<int>(std::ceil(radius));
    const auto isClear = [&](int centerX, int centerY) {
        for (int dy = -reach; dy <= reach; ++dy) {
            for (int dx = -reach; dx <= reach; ++dx) {
                if (std::hypot(dx, dy) <= radius && At(picture, centerX + dx, centerY + dy) >= 0.5f) return false;
            }
        }
        return true;
    };
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            if (std::hypot(dx, dy) <= radius && isClear(x + dx, y + dy)) return true;
        }
    }
    return false;
}

// A text's letters and their outlines as the painter draws them at this many pixels to the unit.
struct Outlined {
    std::vector<GlyphShape> inks;
    std::vector<glm::ivec2> pens;
    float radius = 0;
    Picture letterByLetter;
    Picture withSlots;
    std::vector<size_t> slots;
};

class GlyphShapesTest : public testing::Test {
protected:
    static Outlined Outline(std::string_view text, float pixelsPerUnit, Style style = LABEL) {
        const auto pixelSize = static_cast<int>(std::lround(style.size * pixelsPerUnit));
        Outlined outlined{.radius = style.outline * pixelsPerUnit};
        std::vector<bool> isJoined, isLow;
        for (const PlacedLetter& letter :
             LayOutText(text, {.size = style.size, .outline = style.outline}, {}).letters) {
            outlined.inks.push_back(Fonts::Instance().Rasterize(letter.character, pixelSize));
            outlined.pens.push_back(glm::ivec2(glm::round(letter.pen * pixelsPerUnit)));
            LayOver(outlined.letterByLetter, Grow(outlined.inks.back(), outlined.radius), outlined.pens.back());
            isJoined.push_back(letter.isJoined);
            isLow.push_back(IsLow(outlined.inks.back(), pixelSize));
        }
        outlined.withSlots = outlined.letterByLetter;
        outlined.slots = FindSlots(isJoined, isLow);
        for (const size_t first : outlined.slots) {
            const auto ink = [&](size_t i) { return InkAt{outlined.inks[i], outlined.pens[i] - outlined.pens[first]}; };
            LayOver(outlined.withSlots, SlotOf({ink(first), ink(first + 1), ink(first + 2)}, outlined.radius),
                    outlined.pens[first]);
        }
        return outlined;
    }

private:
    BakedFonts _fonts;
};

TEST_F(GlyphShapesTest, ASlotIsLookedForOnlyBetweenTwoLettersOfAWord) {
    struct Case {
        std::string_view text;
        std::vector<size_t> slots;  // by their first letter, blanks left out
    };
    for (const auto& [text, slots] : {Case{"1.47M", {0}}, Case{"1,000", {0}}, Case{"$4.99", {1}},
                                      Case{"7.5K x1.7", {0, 5}}, Case{"Hi. Go", {}}, Case{"cats...", {}}}) {
        EXPECT_EQ(Outline(text, 1).slots, slots) << text;
    }
}

// Whether the pixel is a speck: lighter by a fifth of full cover than each of its neighbours.
bool IsSpeck(const Picture& picture, int x, int y) {
    float darkest = 1;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (dx != 0 || dy != 0) darkest = std::min(darkest, At(picture, x + dx, y + dy));
        }
    }
    return At(picture, x, y) < darkest - 0.2f;
}

// Under the bar of a 7 or the arm of an F the background reaches in over the point: closed at its mouth, it would
// be shut in as a pocket. Closed but for its last pixel, a slit would leave a speck.
TEST_F(GlyphShapesTest, AFillerShutsInNoPocketOfBackgroundAndLeavesNoSpeck) {
    for (const std::string_view text : {"x1.7", "4.7", "F.T", "7.5K x1.7", "F.T $7.99", "$4.99", "$3.99"}) {
        for (const Style style : {LABEL, BANNER, PRICES}) {
            for (const float pixelsPerUnit : PIXELS_PER_UNIT) {
                const Outlined outlined = Outline(text, pixelsPerUnit, style);
                const auto wasOpen = OpenOf(outlined.letterByLetter);
                const auto isOpen = OpenOf(outlined.withSlots);
                for (const auto& [pixel, covered] : outlined.withSlots) {
                    const auto [x, y] = pixel;
                    const auto where = [&] {
                        return fmt::format("{} {} at {}: {}, {}", text, style.size, pixelsPerUnit, x, y);
                    };
                    if (covered < 0.5f && wasOpen.contains(pixel)) EXPECT_TRUE(isOpen.contains(pixel)) << where();
                    if (!IsSpeck(outlined.letterByLetter, x, y))
                        EXPECT_FALSE(IsSpeck(outlined.withSlots, x, y)) << where();
                }
            }
        }
    }
}

// The distance from the pixel to the letter's outline, where it is at least half covered.
float DistanceTo(const Outlined& outlined, size_t letter, int x, int y) {
    Picture outline;
    LayOver(outline, Grow(outlined.inks[letter], outlined.radius), outlined.pens[letter]);
    float nearest = INFINITY;
    for (const auto& [pixel, covered] : outline) {
        if (covered >= 0.5f) nearest = std::min(nearest, std::hypot(float(pixel.first - x), float(pixel.second - y)));
    }
    return nearest;
}

// A filler that covers background where a disc of half the outline's width fits stands out as a lump beside the
// point, a block in a wide slot, or a bump above or below the letters. One in a notch between the point and a single
// letter changes the point's look, and one over background closes only a waist of a wider gap, as a web.
TEST_F(GlyphShapesTest, AFillerCoversOnlyASlitBetweenTheOuterLettersDownToTheOutlines) {
    for (const std::string_view text : {"7.5K x1.7", "F.T $7.99", "4.7", "1,200", "1.47M", "$4.99", "138.7K"}) {
        for (const Style style : {LABEL, BANNER, GEMS, PRICES}) {
            for (const float pixelsPerUnit : PIXELS_PER_UNIT) {
                const Outlined outlined = Outline(text, pixelsPerUnit, style);
                const auto isCovered = [&](int x, int y) {
                    return At(outlined.withSlots, x, y) >= 0.5f && At(outlined.letterByLetter, x, y) < 0.5f;
                };
                for (const auto& [pixel, covered] : outlined.withSlots) {
                    const auto [x, y] = pixel;
                    if (!isCovered(x, y)) continue;
                    const auto where = [&] {
                        return fmt::format("{} {} at {}: {}, {}", text, style.size, pixelsPerUnit, x, y);
                    };
                    // A pixel more than the slit, for the soft edges.
                    EXPECT_FALSE(IsInAWideGap(outlined.letterByLetter, x, y, outlined.radius / 2 + 1)) << where();
                    // Within a few pixels of the slit's width from both outer letters of a slot.
                    EXPECT_TRUE(std::ranges::any_of(outlined.slots, [&](size_t first) {
                        const float across = DistanceTo(outlined, first, x, y) + DistanceTo(outlined, first + 2, x, y);
                        return across <= outlined.radius + 4;
                    })) << where();
                    int below = y - 1;
                    while (isCovered(x, below)) --below;
                    EXPECT_GE(At(outlined.letterByLetter, x, below), 0.5f) << where();
                }
            }
        }
    }
}

// The store's gems: over the comma the slot is wider than the outline, and part of the letters' shapes.
TEST_F(GlyphShapesTest, AWideSlotOnAThinOutlineIsLeftOpen) {
    for (const std::string_view text : {"1,200", "3,200"}) {
        for (const float pixelsPerUnit : PIXELS_PER_UNIT) {
            const Outlined outlined = Outline(text, pixelsPerUnit, GEMS);
            const GlyphShape& comma = outlined.inks[1];
            const glm::ivec2 pen = outlined.pens[1];
            const int middle = pen.x + comma.left + comma.width / 2;
            const int above = pen.y + comma.top + static_cast<int>(std::ceil(outlined.radius)) + 2;
            ASSERT_LT(At(outlined.letterByLetter, middle, above), 0.5f) << text << " at " << pixelsPerUnit;
            EXPECT_EQ(outlined.withSlots, outlined.letterByLetter) << text << " at " << pixelsPerUnit;
        }
    }
}

// Two bars with a point under them, whose outlines leave a hairline between them. The right bar's edge is half
// covered, as a letter's that lies between two pixels.
TEST_F(GlyphShapesTest, ASlitIsClosedFromThePointUpWithARoundEdge) {
    const auto box = [](int width, int height) {
        GlyphShape shape{0, height, width, height};
        shape.coverage.assign(static_cast<size_t>(width) * height, 255);
        return shape;
    };
    const GlyphShape left = box(4, 20);
    GlyphShape right = left;
    for (int row = 0; row < right.height; ++row) right.coverage[row * right.width] = 128;
    const GlyphShape dot = box(3, 3);
    const float radius = 3;
    // The outlines reach 3 pixels beyond the inks: the left bar's to x = 6, the right bar's from x = 8 on, half.
    const std::array letters{InkAt{left, {0, 0}}, InkAt{dot, {6, 0}}, InkAt{right, {11, 0}}};
    Picture letterByLetter;
    for (const auto& [ink, pen] : letters) LayOver(letterByLetter, Grow(ink, radius), pen);
    Picture closed = letterByLetter;
    LayOver(closed, SlotOf(letters, radius), {});

    // Background from the point's outline, which reaches y = 6, up past the bars' tops.
    for (int y = 7; y <= 19; ++y) {
        ASSERT_LT(At(letterByLetter, 7, y), 0.1f) << y;
        ASSERT_LT(At(letterByLetter, 8, y), 0.6f) << y;
        EXPECT_GE(At(closed, 7, y), 0.9f) << y;
        EXPECT_GE(At(closed, 8, y), 0.9f) << y;
    }
    // At the top, a dip between the outlines' round corners; beside the bars, and above them, all as it was.
    EXPECT_LT(At(closed, 7, 22), 0.5f);
    for (const auto& [pixel, covered] : closed) {
        const auto [x, y] = pixel;
        if (x < 4 || x > 10 || y > 23) EXPECT_EQ(covered, At(letterByLetter, x, y)) << x << ", " << y;
    }
}

TEST_F(GlyphShapesTest, GrowingIsTheSameAsStampingADiscOnEveryPixel) {
    for (const char32_t character : {U'O', U'e', U'1', U'.', U'냥'}) {
        for (const float radius : {0.5f, 2.0f, 5.5f}) {
            const GlyphShape ink = Fonts::Instance().Rasterize(character, 40);
            const GlyphShape grown = Grow(ink, radius);
            const int margin = static_cast<int>(std::ceil(radius)) + 1;
            std::vector<int> stamped(grown.coverage.size());
            for (int y = 0; y < ink.height; ++y) {
                for (int x = 0; x < ink.width; ++x) {
                    const int covered = ink.coverage[y * ink.width + x];
                    for (int dy = -margin; covered > 0 && dy <= margin; ++dy) {
                        for (int dx = -margin; dx <= margin; ++dx) {
                            const auto gain = static_cast<int>(255 * (radius - std::hypot(dx, dy)));
                            if (gain <= -255) continue;
                            int& at = stamped[(y + margin + dy) * grown.width + x + margin + dx];
                            at = std::clamp(covered + gain, at, 255);
                        }
                    }
                }
            }
            EXPECT_TRUE(std::ranges::equal(grown.coverage, stamped)) << static_cast<int>(character) << " " << radius;
        }
    }
}

}  // namespace
}  // namespace platform
