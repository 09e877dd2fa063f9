#include "platform/render/glyph_shapes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <map>

#include "platform/render/text_layout.h"
#include "support/tiny_project.h"

namespace platform {
namespace {

// Labels are 28 units high with an outline of 4; a canvas 720 units wide fills 360, 540 and 1080 pixels.
constexpr float SIZE = 28;
constexpr float OUTLINE = 4;
constexpr std::array PIXELS_PER_UNIT{0.5f, 0.75f, 1.5f};

// Coverage by pixel, the row counted up from the baseline.
using Picture = std::map<std::pair<int, int>, int>;

void LayOver(Picture& picture, const GlyphShape& shape, glm::ivec2 pen) {
    for (int row = 0; row < shape.height; ++row) {
        for (int column = 0; column < shape.width; ++column) {
            int& covered = picture[{pen.x + shape.left + column, pen.y + shape.top - row}];
            covered = std::max<int>(covered, shape.coverage[row * shape.width + column]);
        }
    }
}

int At(const Picture& picture, int x, int y) {
    const auto found = picture.find({x, y});
    return found == picture.end() ? 0 : found->second;
}

// The highest row of the column that is at least half covered.
int Top(const Picture& picture, int x) {
    int top = INT_MIN;
    for (const auto& [pixel, covered] : picture) {
        if (pixel.first == x && covered >= 128) top = std::max(top, pixel.second);
    }
    return top;
}

// A text's letters and their outlines as the painter draws them at this many pixels to the unit.
struct Outlined {
    std::vector<GlyphShape> inks;
    std::vector<glm::ivec2> pens;
    Picture letterByLetter;
    Picture withSlots;
    std::vector<size_t> slots;
};

class GlyphShapesTest : public testing::Test {
protected:
    GlyphShapesTest() {
        _project.Bake();
        _fonts.emplace(_project.Baked());
    }

    static Outlined Outline(std::string_view text, float pixelsPerUnit) {
        const auto pixelSize = static_cast<int>(std::lround(SIZE * pixelsPerUnit));
        const float radius = OUTLINE * pixelsPerUnit;
        Outlined outlined;
        std::vector<bool> isJoined, isLow;
        for (const PlacedLetter& letter : LayOutText(text, {.size = SIZE, .outline = OUTLINE}, {}).letters) {
            outlined.inks.push_back(Fonts::Instance().Rasterize(letter.character, pixelSize));
            outlined.pens.push_back(glm::ivec2(glm::round(letter.pen * pixelsPerUnit)));
            LayOver(outlined.letterByLetter, Grow(outlined.inks.back(), radius), outlined.pens.back());
            isJoined.push_back(letter.isJoined);
            isLow.push_back(IsLow(outlined.inks.back(), pixelSize));
        }
        outlined.withSlots = outlined.letterByLetter;
        outlined.slots = FindSlots(isJoined, isLow);
        for (const size_t first : outlined.slots) {
            const auto ink = [&](size_t i) { return InkAt{outlined.inks[i], outlined.pens[i] - outlined.pens[first]}; };
            LayOver(outlined.withSlots, SlotOf({ink(first), ink(first + 1), ink(first + 2)}, radius),
                    outlined.pens[first]);
        }
        return outlined;
    }

private:
    TinyProject _project;
    std::optional<Fonts> _fonts;
};

TEST_F(GlyphShapesTest, TheSlotOverAPointIsClosedOnlyBetweenTwoLettersOfAWord) {
    struct Case {
        std::string_view text;
        size_t point;  // among the letters, blanks left out
        bool isClosed;
    };
    for (const auto [text, point, isClosed] : {Case{"1.47M", 1, true}, Case{"1,000", 1, true}, Case{"$4.99", 2, true},
                                               Case{"Hi. Go", 2, false}, Case{"cats...", 4, false}}) {
        for (const float pixelsPerUnit : PIXELS_PER_UNIT) {
            const Outlined outlined = Outline(text, pixelsPerUnit);
            const GlyphShape& dot = outlined.inks[point];
            const GlyphShape& before = outlined.inks[point - 1];
            const glm::ivec2 pen = outlined.pens[point];
            const int middle = pen.x + dot.left + dot.width / 2;
            // Above the point's own outline, below the letter beside it.
            const int reach = static_cast<int>(std::ceil(OUTLINE * pixelsPerUnit)) + 1;
            const int slot = (pen.y + dot.top + reach + outlined.pens[point - 1].y + before.top) / 2;
            EXPECT_EQ(At(outlined.withSlots, middle, slot) >= 128, isClosed) << text << " at " << pixelsPerUnit;
            // At each end no higher than the outline of the letter beside it there, which may be lower than the
            // letter's top, as the crossbar of a 4 is.
            const GlyphShape& after = outlined.inks[point + 1];
            const int from = outlined.pens[point - 1].x + before.left + before.width;
            const int to = outlined.pens[point + 1].x + after.left;
            for (const auto [end, beside] : {std::pair(from, from - 1), std::pair(to - 1, to)}) {
                EXPECT_LE(Top(outlined.withSlots, end), std::max(Top(outlined.letterByLetter, beside), slot) + 2)
                    << text << " at " << pixelsPerUnit;
            }
        }
    }
}

TEST_F(GlyphShapesTest, BeyondTheSlotsTheOutlineIsTheLettersOwn) {
    // Two lines, word gaps, letters with holes and open letters, a point before a blank or at the end, and numbers.
    for (const std::string_view text : {"Lucky\nWheel", "Timeline 4\nStone Age", "Candy Land", "Win gems", "Summon x10",
                                        "Waking the cats...", "Hi. Go", "1.47M", "1,000", "$4.99"}) {
        for (const float pixelsPerUnit : PIXELS_PER_UNIT) {
            const Outlined outlined = Outline(text, pixelsPerUnit);
            const int reach = static_cast<int>(std::ceil(OUTLINE * pixelsPerUnit)) + 1;
            // A slot reaches no further than the outlines of the letters beside it.
            const auto isInSlot = [&](int x) {
                return std::ranges::any_of(outlined.slots, [&](size_t first) {
                    const int from = outlined.pens[first].x + outlined.inks[first].left + outlined.inks[first].width;
                    const int to = outlined.pens[first + 2].x + outlined.inks[first + 2].left;
                    return x >= from - reach && x < to + reach;
                });
            };
            int changed = 0;
            for (const auto& [pixel, covered] : outlined.withSlots) {
                if (covered == At(outlined.letterByLetter, pixel.first, pixel.second)) continue;
                EXPECT_TRUE(isInSlot(pixel.first))
                    << text << " at " << pixelsPerUnit << ": " << pixel.first << ", " << pixel.second;
                ++changed;
            }
            EXPECT_EQ(changed > 0, !outlined.slots.empty()) << text << " at " << pixelsPerUnit;
        }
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
