#include "platform/render/glyph_shapes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "platform/render/text_layout.h"
#include "support/tiny_project.h"

namespace platform {
namespace {

// Looks up the coverage at a pixel given by its column and its row counted up from the baseline.
using Coverage = std::function<int(int x, int y)>;

int At(const GlyphShape& shape, glm::ivec2 pen, int x, int y) {
    const int column = x - pen.x - shape.left;
    const int row = pen.y + shape.top - y;
    if (column < 0 || row < 0 || column >= shape.width || row >= shape.height) return 0;
    return shape.coverage[row * shape.width + column];
}

class GlyphShapesTest : public testing::Test {
protected:
    GlyphShapesTest() {
        _project.Bake();
        _fonts.emplace(_project.Baked());
    }

    // A label's letters as they are set at this many pixels to the unit.
    static std::vector<RunLetter> Run(std::string_view text, float pixelsPerUnit) {
        std::vector<RunLetter> run;
        for (const PlacedLetter& letter : LayOutText(text, {.size = 28}, {}).letters)
            run.push_back({letter.character, glm::ivec2(glm::round(letter.pen * pixelsPerUnit))});
        return run;
    }

    // Whether the outline leaves a pixel clear between two neighbours, within the height that they share: a valley
    // between their tops or their feet, as deep as the outline is wide, is their shape, but a gap any deeper shows.
    static bool IsBroken(const RunLetter& left, const RunLetter& right, int pixelSize, float radius,
                         const Coverage& outline) {
        const GlyphShape leftFace = Fonts::Instance().Rasterize(left.character, pixelSize);
        const GlyphShape rightFace = Fonts::Instance().Rasterize(right.character, pixelSize);
        const int depth = static_cast<int>(std::ceil(radius));
        const int top = std::min(left.pen.y + leftFace.top, right.pen.y + rightFace.top) - depth;
        const int bottom =
            std::max(left.pen.y + leftFace.top - leftFace.height, right.pen.y + rightFace.top - rightFace.height) +
            depth;
        const int from = left.pen.x + leftFace.left + leftFace.width / 2;
        const int to = right.pen.x + rightFace.left + rightFace.width / 2;
        for (int y = bottom + 1; y <= top; ++y) {
            for (int x = from; x < to; ++x) {
                const bool isInk = At(leftFace, left.pen, x, y) > 0 || At(rightFace, right.pen, x, y) > 0;
                if (!isInk && outline(x, y) < 128) return true;
            }
        }
        return false;
    }

    // The neighbours that both stand taller than a point and that the outline does not join.
    static std::vector<std::string> Breaks(const std::vector<RunLetter>& run, int pixelSize, float radius,
                                           const Coverage& outline) {
        std::vector<RunLetter> tall;
        for (const RunLetter& letter : run) {
            if (Fonts::Instance().Rasterize(letter.character, pixelSize).height > pixelSize / 3) tall.push_back(letter);
        }
        std::vector<std::string> breaks;
        for (size_t i = 1; i < tall.size(); ++i) {
            if (IsBroken(tall[i - 1], tall[i], pixelSize, radius, outline))
                breaks.push_back({static_cast<char>(tall[i - 1].character), static_cast<char>(tall[i].character)});
        }
        return breaks;
    }

private:
    TinyProject _project;
    std::optional<Fonts> _fonts;
};

TEST_F(GlyphShapesTest, AnOutlinedNumberIsOneShapeAtEverySize) {
    // The labels of counters are 28 units high with an outline of 4; the screens run from 0.5 to 2 pixels a unit.
    int brokenOneByOne = 0;
    for (const std::string_view text : {"15.6M", "1.5M", "104.9K", "2.25B"}) {
        for (float pixelsPerUnit = 0.5f; pixelsPerUnit <= 2; pixelsPerUnit += 0.125f) {
            const int pixelSize = static_cast<int>(std::lround(28 * pixelsPerUnit));
            const float radius = 4 * pixelsPerUnit;
            const std::vector<RunLetter> run = Run(text, pixelsPerUnit);

            const GlyphShape outline = OutlineOfRun(run, pixelSize, radius);
            const auto asOne = [&](int x, int y) { return At(outline, {}, x, y); };
            EXPECT_EQ(Breaks(run, pixelSize, radius, asOne), std::vector<std::string>())
                << text << " at " << pixelsPerUnit;

            // Outlined letter by letter, as they were, the same number has gaps where the panel shows through.
            std::vector<GlyphShape> outlines;
            for (const RunLetter& letter : run)
                outlines.push_back(Grow(Fonts::Instance().Rasterize(letter.character, pixelSize), radius));
            const auto oneByOne = [&](int x, int y) {
                int covered = 0;
                for (size_t i = 0; i < run.size(); ++i) covered = std::max(covered, At(outlines[i], run[i].pen, x, y));
                return covered;
            };
            brokenOneByOne += !Breaks(run, pixelSize, radius, oneByOne).empty();
        }
    }
    EXPECT_GT(brokenOneByOne, 0);
}

}  // namespace
}  // namespace platform
