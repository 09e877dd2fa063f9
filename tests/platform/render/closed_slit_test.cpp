#include <SDL.h>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <set>

#include "platform/render/glyph_atlas.h"
#include "platform/render/glyph_shapes.h"
#include "platform/render/window.h"
#include "support/baked_fonts.h"

namespace platform {
namespace {

// The store's prices, in black on white, so that each level of grey on screen is a level of cover.
constexpr TextStyle PRICE{.size = 30, .color = WHITE, .outline = 4, .outlineColor = BLACK};

// Cover by pixel on a frame of the screen, the rows from the top, placed as a glyph is, with y up from the window's
// top left.
using Frame = GlyphShape;

Frame Blank(const Frame& like) {
    Frame blank{like.left, like.top, like.width, like.height};
    blank.coverage.resize(static_cast<size_t>(like.width) * like.height);
    return blank;
}

// Calls `visit` with each pixel of the frame under the shape, its pen at `pen`, and the shape's cover there.
template <typename Visit>
void ForEachUnder(const Frame& frame, const GlyphShape& shape, glm::ivec2 pen, Visit visit) {
    for (int row = 0; row < shape.height; ++row) {
        for (int column = 0; column < shape.width; ++column) {
            const int x = pen.x + shape.left + column - frame.left;
            const int y = frame.top - (pen.y + shape.top - row);
            visit(static_cast<size_t>(y) * frame.width + x,
                  shape.coverage[static_cast<size_t>(row) * shape.width + column]);
        }
    }
}

// Calls `visit` with the pixel and each of its eight neighbours on the frame.
template <typename Visit>
void ForNear(const Frame& frame, size_t at, Visit visit) {
    const int x = static_cast<int>(at % frame.width);
    const int y = static_cast<int>(at / frame.width);
    for (int row = std::max(y - 1, 0); row <= std::min(y + 1, frame.height - 1); ++row) {
        for (int column = std::max(x - 1, 0); column <= std::min(x + 1, frame.width - 1); ++column) {
            visit(static_cast<size_t>(row) * frame.width + column);
        }
    }
}

// The shape closed by a disc of `radius`, with background beyond its frame: grown, and its background grown back
// by as much.
Frame Close(const Frame& shape, float radius) {
    Frame background = Grow(shape, radius);
    for (uint8_t& covered : background.coverage) covered = 255 - covered;
    const Frame regrown = Grow(background, radius);
    const int margin = (regrown.width - shape.width) / 2;
    Frame closed = Blank(shape);
    for (int row = 0; row < shape.height; ++row) {
        for (int column = 0; column < shape.width; ++column) {
            const size_t at = static_cast<size_t>(row + margin) * regrown.width + column + margin;
            closed.coverage[static_cast<size_t>(row) * shape.width + column] = 255 - regrown.coverage[at];
        }
    }
    return closed;
}

// A text as the painter lays it out in the middle of a window of this size: each letter's ink on a whole pixel.
struct OnScreen {
    std::vector<GlyphShape> inks;
    std::vector<glm::ivec2> pens;
    float radius = 0;  // the outlines' width, in pixels
    Frame frame;       // round the whole text, with room for its outlines and their closing

    OnScreen(const TextLayout& text, glm::ivec2 pixels) {
        const Affine toPixels = CanvasToPixels(Vec2(pixels));
        const float scale = toPixels.xAxis.x;
        const int pixelSize = GlyphAtlas::PixelSizeFor(scale * text.style.size);
        // The atlas keeps outlines in half pixels.
        radius = std::round(2 * text.style.outline * static_cast<float>(pixelSize) / text.style.size) / 2;
        const glm::ivec2 origin(glm::round(toPixels * Vec2(0, 0)));
        glm::ivec2 low(INT_MAX), high(INT_MIN);
        for (const PlacedLetter& letter : text.letters) {
            const GlyphShape& ink = inks.emplace_back(Fonts::Instance().Rasterize(letter.character, pixelSize));
            const glm::ivec2 offset(glm::round(Vec2(letter.pen.x, -letter.pen.y) * scale));
            const glm::ivec2& pen = pens.emplace_back(origin.x + offset.x, -(origin.y + offset.y));
            low = glm::min(low, pen + glm::ivec2(ink.left, ink.top - ink.height));
            high = glm::max(high, pen + glm::ivec2(ink.left + ink.width, ink.top));
        }
        const int margin = 3 * static_cast<int>(std::ceil(radius)) + 4;
        frame = Blank({low.x - margin, high.y + margin, high.x - low.x + 2 * margin, high.y - low.y + 2 * margin});
    }

    // These letters' outlines, laid over each other by the more covered.
    Frame Outlines(std::initializer_list<size_t> letters) const {
        Frame outlines = frame;
        for (const size_t i : letters) {
            ForEachUnder(frame, Grow(inks[i], radius), pens[i], [&](size_t at, uint8_t covered) {
                outlines.coverage[at] = std::max(outlines.coverage[at], covered);
            });
        }
        return outlines;
    }

    // What all the letters' outlines, or their inks, cover, drawn one over another.
    std::vector<float> Blended(bool outlines) const {
        std::vector<float> blended(frame.coverage.size());
        for (size_t i = 0; i < inks.size(); ++i) {
            ForEachUnder(frame, outlines ? Grow(inks[i], radius) : inks[i], pens[i],
                         [&](size_t at, uint8_t covered) { blended[at] += covered / 255.0f * (1 - blended[at]); });
        }
        return blended;
    }
};

// The outlines of the point and the letters on either side, closed together by a disc as wide as the outline, and
// where that closes a slit: the background that the closing fills over the point's middle, in a piece that meets
// all three outlines, with the soft edges round it. What closing adds within one letter is no slit.
struct ClosedSlot {
    Frame closed;
    std::set<size_t> slit;

    ClosedSlot(const OnScreen& onScreen, size_t point, const std::vector<float>& outlines) {
        const std::array letters{point - 1, point, point + 1};
        const Frame& frame = onScreen.frame;
        const float half = onScreen.radius / 2;
        closed = Close(onScreen.Outlines({letters[0], letters[1], letters[2]}), half);
        Frame apart = Blank(frame);
        std::vector<Frame> each;
        for (const size_t i : letters) {
            each.push_back(onScreen.Outlines({i}));
            const Frame alone = Close(each.back(), half);
            std::ranges::transform(apart.coverage, alone.coverage, apart.coverage.begin(), std::ranges::max);
        }
        const int pointMiddle = onScreen.pens[point].y + onScreen.inks[point].top - onScreen.inks[point].height / 2;
        const auto isJoined = [&](size_t at) {
            const bool isAbove = frame.top - static_cast<int>(at / frame.width) > pointMiddle;
            return isAbove && closed.coverage[at] >= apart.coverage[at] + 2;
        };
        const auto meets = [&](const std::vector<size_t>& piece, const Frame& outline) {
            return std::ranges::any_of(piece, [&](size_t at) {
                bool meets = false;
                ForNear(frame, at, [&](size_t near) { meets |= outline.coverage[near] >= 128; });
                return meets;
            });
        };
        std::vector<bool> isSeen(frame.coverage.size());
        for (size_t start = 0; start < isSeen.size(); ++start) {
            const auto isGap = [&](size_t at) { return !isSeen[at] && isJoined(at) && outlines[at] < 0.5f; };
            if (!isGap(start)) continue;
            std::vector<size_t> piece{start};
            isSeen[start] = true;
            for (size_t next = 0; next < piece.size(); ++next) {
                ForNear(frame, piece[next], [&](size_t near) {
                    if (!isGap(near)) return;
                    isSeen[near] = true;
                    piece.push_back(near);
                });
            }
            if (!std::ranges::all_of(each, [&](const Frame& outline) { return meets(piece, outline); })) continue;
            for (const size_t at : piece) {
                ForNear(frame, at, [&](size_t near) {
                    if (isJoined(near)) slit.insert(near);
                });
            }
        }
    }
};

class ClosedSlitTest : public testing::Test {
protected:
    // The cover of the frame that the screen shows, the text drawn in the middle of a white window.
    Frame Shoot(const TextLayout& text, glm::ivec2 pixels, const Frame& frame) {
        Window window({.width = pixels.x, .height = pixels.y, .offscreen = true});
        window.SaveScreenshot(_fonts.Project().Path("shot.png"), [&](Painter& painter) {
            painter.Fill({{-2000, -2000}, {2000, 2000}}, {.color = WHITE});
            painter.DrawText(text, {});
        });
        const auto shot = LoadPicture(_fonts.Project().Path("shot.png"));
        EXPECT_EQ(glm::ivec2(shot->w, shot->h), pixels);
        Frame seen = Blank(frame);
        for (int row = 0; row < seen.height; ++row) {
            for (int column = 0; column < seen.width; ++column) {
                const glm::ivec2 at(seen.left + column, row - seen.top);
                const auto* pixel = static_cast<const SDL_Color*>(shot->pixels) + at.y * shot->w + at.x;
                seen.coverage[static_cast<size_t>(row) * seen.width + column] = 255 - pixel->r;
            }
        }
        return seen;
    }

private:
    BakedFonts _fonts;
};

// Above the point of a price, the outlines of the digits round it can leave a gap narrower than the outline, a slit
// that reads as a speck. On screen it shows as the outlines closed together, within a level at each of its pixels,
// and nowhere does the text come out lighter than its letters' outlines or darker than those closed together.
TEST_F(ClosedSlitTest, APricesSlitShowsTheOutlinesClosedTogether) {
    struct Case {
        std::string_view price;
        std::set<int> slitAt;  // the windows' widths where it has one
    };
    for (const auto& [price, slitAt] :
         {Case{"$4.99", {540, 1080}}, Case{"$9.99", {540}}, Case{"$3.99", {540}}, Case{"$1.99", {}}}) {
        for (const int width : {540, 1080}) {
            const glm::ivec2 pixels(width, width * 16 / 9);
            const TextLayout text = LayOutText(price, PRICE, {});
            const OnScreen onScreen(text, pixels);
            const Frame seen = Shoot(text, pixels, onScreen.frame);
            const std::vector<float> outlines = onScreen.Blended(true);
            const std::vector<float> inks = onScreen.Blended(false);
            // A price has no blank, so its letters are its characters.
            const ClosedSlot slot(onScreen, price.find('.'), outlines);
            SCOPED_TRACE(fmt::format("{} at {} pixels wide", price, width));
            EXPECT_EQ(!slot.slit.empty(), slitAt.contains(width));

            std::vector<std::string> faults;
            for (size_t at = 0; at < seen.coverage.size(); ++at) {
                // The letters are drawn over the outlines.
                const auto shown = [&](float outline) { return std::lround(255 * outline * (1 - inks[at])); };
                const long lightest = shown(outlines[at]);
                const long closed = shown(std::max(outlines[at], slot.closed.coverage[at] / 255.0f));
                const long found = seen.coverage[at];
                const bool holds = slot.slit.contains(at) ? std::abs(found - closed) <= 1
                                                          : found >= lightest - 1 && found <= closed + 1;
                if (holds) continue;
                faults.push_back(fmt::format("{} at {}, {} of the frame{}, where letter by letter is {} and closed {}",
                                             found, at % seen.width, at / seen.width,
                                             slot.slit.contains(at) ? " in the slit" : "", lightest, closed));
            }
            EXPECT_EQ(faults, std::vector<std::string>{});
        }
    }
}

}  // namespace
}  // namespace platform
