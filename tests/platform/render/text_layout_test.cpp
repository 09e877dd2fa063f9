/*
 * Checks how marked-up text becomes coloured letters and how LayOutText places letters in a box.
 * Parsing is tested without fonts, while the layout tests hold baked ones in a fixture. Widths
 * that depend on the font are measured from a layout in an empty box.
 */
#include "platform/render/text_layout.h"

#include <gtest/gtest.h>

#include "support/baked_fonts.h"

namespace platform {
namespace {

constexpr Color RED{1, 0, 0, 1};

class TextLayoutTest : public testing::Test {
protected:
    // The letters, with a slash where a line ends.
    static std::u32string Lines(const TextLayout& layout) {
        std::u32string text;
        for (size_t i = 0; i < layout.letters.size(); ++i) {
            // The y axis points up, so a lower pen starts a new line.
            if (i > 0 && layout.letters[i].pen.y < layout.letters[i - 1].pen.y) text += '/';
            text += layout.letters[i].character;
        }
        return text;
    }

private:
    BakedFonts _fonts;
};

TEST(RichText, SpansNestAndAnythingElseIsText) {
    // The inner span gives way to the outer again at c, the surplus closing tag yields no letter,
    // and the unfinished three-byte character at the end becomes one U+FFFD.
    const auto letters = ParseRichText("<color=#F00>a<color=#000>냥</color>c</color></color>d\xE3\x81", WHITE);
    const Letter expected[] = {{'a', RED}, {U'냥', BLACK}, {'c', RED}, {'d', WHITE}, {0xFFFD, WHITE}};
    ASSERT_EQ(letters.size(), std::size(expected));
    for (size_t i = 0; i < letters.size(); ++i) {
        EXPECT_EQ(letters[i].character, expected[i].character) << i;
        EXPECT_EQ(letters[i].color, expected[i].color) << i;
    }
    EXPECT_EQ(StripMarkup("1 < <color=#FF0000>2</color> <color=x> <color=#F00"), "1 < 2 <color=x> <color=#F00");
}

TEST_F(TextLayoutTest, WrapsBetweenWordsAndAtLineBreaks) {
    // Exactly as wide as the first two words. The height of 0 sets no limit: three lines keep the
    // default size.
    const Rect box{{}, {LayOutText("aaa bbb", {}, {}).Size().x, 0}};
    const TextLayout layout = LayOutText("aaa bbb 고양이\nd", {.wrap = true}, box);
    EXPECT_EQ(Lines(layout), U"aaabbb/고양이/d");
    EXPECT_EQ(layout.style.size, TextStyle().size);
    EXPECT_EQ(Lines(LayOutText("aaa bbb ccc", {}, box)), U"aaabbbccc");
}

TEST_F(TextLayoutTest, ALetterIsJoinedOnlyToTheOneBeforeItOnItsLineAndInItsWord) {
    std::string joins;
    // Spaces leave no letter: the signs stand for a, b, the stop, c, d and e.
    for (const PlacedLetter& letter : LayOutText("ab. c\nde", {}, {}).letters) joins += letter.isJoined ? '+' : ' ';
    EXPECT_EQ(joins, " ++  +");
}

TEST_F(TextLayoutTest, ShrinksJustEnoughToFit) {
    for (const bool wrap : {false, true}) {
        for (const Vec2 room : {Vec2(200, 60), Vec2(40, 400), Vec2(900, 12)}) {
            const TextStyle style{.size = 40, .outline = 4, .wrap = wrap};
            // The fuller axis must use between 0.958 and 1.002 of its room.
            const Vec2 used = LayOutText("Nine lives are not nearly enough", style, {{}, room}).Size() / room;
            EXPECT_NEAR(std::max(used.x, used.y), 0.98f, 0.022f) << wrap << " " << room.x;
        }
    }
}

TEST_F(TextLayoutTest, AlignsInItsBox) {
    const Rect box{{100, 20}, {400, 80}};
    const float width = LayOutText("H", {}, {}).Size().x;
    for (const auto& [align, x] :
         {std::pair{Align::Left, 100.0f}, {Align::Center, 250 - width / 2}, {Align::Right, 400 - width}}) {
        const Vec2 pen = LayOutText("H", {.align = align}, box).letters.at(0).pen;
        EXPECT_NEAR(pen.x, x, 0.01f);
        // The pen is on the baseline, so half a capital above it lies the middle of the box, (20 +
        // 80) / 2.
        EXPECT_NEAR(pen.y + Fonts::Instance().CapHeight() * TextStyle().size / 2, 50, 0.01f);
    }
}

TEST_F(TextLayoutTest, TheFallbackDrawsWhatTheMainFontLacks) {
    // Unicode assigns no character here, so this is the shape that stands for a missing glyph.
    const GlyphShape missing = Fonts::Instance().Rasterize(0x10FFFF, 24);
    for (const char32_t character : {U'냥', U'é', U'Ł'}) {
        const GlyphShape shape = Fonts::Instance().Rasterize(character, 24);
        EXPECT_GT(shape.height, 12);
        EXPECT_NE(shape.coverage, missing.coverage);
    }
}

}  // namespace
}  // namespace platform
