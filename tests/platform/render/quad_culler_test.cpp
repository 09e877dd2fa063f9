#include "platform/render/quad_culler.h"

#include <gmock/gmock.h>

#include <array>
#include <optional>
#include <vector>

namespace platform {
namespace {

constexpr glm::ivec2 PIXELS{64, 64};
constexpr Rect WINDOW{{0, 0}, {64, 64}};
constexpr Rect PLACE{{8, 8}, {40, 40}};

Quad Corners(Rect rect) { return {rect.min, Vec2(rect.max.x, rect.min.y), rect.max, Vec2(rect.min.x, rect.max.y)}; }

// The quad showing the whole of its texture, its first corner uv 0 and its third uv 1.
std::vector<QuadCorner> Drawn(const Quad& quad) {
    const Quad uvs = Corners({{0, 0}, {1, 1}});
    std::vector<QuadCorner> corners;
    for (size_t i = 0; i < quad.size(); ++i) corners.push_back({quad[i], uvs[i], {255, 255, 255, 255}});
    return corners;
}

Rect BoxOf(const std::vector<QuadCorner>& corners, Vec2 QuadCorner::* field) {
    Rect box{corners[0].*field, corners[0].*field};
    for (const QuadCorner& corner : corners) box = {glm::min(box.min, corner.*field), glm::max(box.max, corner.*field)};
    return box;
}

// A quad goes only when a cover drawn after it hides all that its clip lets show, and only from the first quad that
// is tried: those before it are with the renderer already.
TEST(QuadCuller, LeavesOutAQuadOnlyWhenWhatIsDrawnAfterItHidesAllOfItThatShows) {
    struct Case {
        const char* name;
        Rect cover;
        bool isHidden;
        size_t coverOver = 1;  // the quads before this one
        Rect quadClip = WINDOW;
        Rect coverClip = WINDOW;
        size_t first = 0;
    };
    const std::vector<Case> cases{
        {"a cover over it", {{4, 4}, {44, 44}}, true},
        {"a cover over most of it", {{4, 4}, {44, 36}}, false},
        {"a cover drawn before it", {{4, 4}, {44, 44}}, false, 0},
        {"a cover whose clip cuts it short", {{4, 4}, {44, 44}}, false, 1, WINDOW, {{0, 0}, {64, 36}}},
        {"a cover over all of it within its clip", {{4, 4}, {44, 24}}, true, 1, {{0, 0}, {64, 20}}},
        {"a cover over it, with the renderer", {{4, 4}, {44, 44}}, false, 1, WINDOW, WINDOW, 1},
    };
    for (const Case& test : cases) {
        QuadCuller culler;
        culler.BeginFrame(PIXELS);
        culler.SetClip(0, test.quadClip);
        culler.SetClip(1, test.coverClip);
        culler.Cover(test.coverOver, Corners(test.cover));
        std::vector<QuadCorner> corners = Drawn(Corners(PLACE));
        const std::vector<QuadCorner> before = corners;
        std::vector<bool> isHidden;
        culler.Cull(corners, test.first, isHidden);
        ASSERT_EQ(isHidden.size(), 1) << test.name;
        EXPECT_EQ(isHidden[0], test.isHidden) << test.name;
        EXPECT_EQ(corners, before) << test.name << ": a quad that is not banded is never cut";
    }
}

// A quad that shows something only within its bands is cut down to those that what is drawn after it leaves in sight,
// with its uv alike, or left out when it hides them all.
TEST(QuadCuller, CutsABandedQuadDownToTheBandsInSight) {
    // Of two bands, the one nearer the top of the window is the narrower; four are alike.
    const std::vector<ShapeEdge> two{{0, 0.25f, 0.75f}, {0.5f, 0.25f, 0.75f}, {1, 0, 1}};
    const std::vector<ShapeEdge> four{{0, 0, 1}, {0.25f, 0, 1}, {0.5f, 0, 1}, {0.75f, 0, 1}, {1, 0, 1}};
    struct Case {
        const char* name;
        const std::vector<ShapeEdge>& edges;
        std::optional<Rect> cover;
        std::optional<Rect> shown;  // in pixels
    };
    const std::vector<Case> cases{
        {"nothing over it", two, std::nullopt, PLACE},
        {"something over its middle", two, Rect{{0, 20}, {64, 28}}, PLACE},
        {"the wide band hidden", two, Rect{{0, 20}, {64, 64}}, Rect{{16, 8}, {32, 24}}},
        {"the narrow band hidden", two, Rect{{0, 0}, {64, 28}}, Rect{{8, 24}, {40, 40}}},
        {"both hidden", two, Rect{{0, 0}, {64, 64}}, std::nullopt},
        {"three of four hidden", four, Rect{{0, 0}, {64, 36}}, Rect{{8, 32}, {40, 40}}},
        {"the other two of four hidden", four, Rect{{0, 20}, {64, 64}}, Rect{{8, 8}, {40, 24}}},
    };
    // The same, mirrored and turned a quarter: an upright quad's bands are found another way than a turned one's.
    struct Way {
        const char* name;
        Vec2 (*move)(Vec2);
    };
    const std::array<Way, 3> ways{{{"upright", [](Vec2 point) { return point; }},
                                   {"mirrored", [](Vec2 point) { return Vec2(64 - point.x, point.y); }},
                                   {"turned", [](Vec2 point) { return Vec2(64 - point.y, point.x); }}}};
    for (const auto& [way, move] : ways) {
        const auto moved = [&](Rect rect) {
            return Rect{glm::min(move(rect.min), move(rect.max)), glm::max(move(rect.min), move(rect.max))};
        };
        const Quad place = Corners(PLACE);
        for (const auto& [name, edges, cover, shown] : cases) {
            QuadCuller culler;
            culler.BeginFrame(PIXELS);
            std::vector<QuadCorner> corners = Drawn({move(place[0]), move(place[1]), move(place[2]), move(place[3])});
            culler.Band(0, edges);
            if (cover) culler.Cover(1, Corners(moved(*cover)));
            std::vector<bool> isHidden;
            culler.Cull(corners, 0, isHidden);
            ASSERT_EQ(isHidden.size(), 1);
            EXPECT_EQ(isHidden[0], !shown) << name << ", " << way;
            if (!shown) continue;
            EXPECT_EQ(BoxOf(corners, &QuadCorner::position), moved(*shown)) << name << ", " << way;
            EXPECT_EQ(BoxOf(corners, &QuadCorner::uv), Rect((shown->min - 8.0f) / 32.0f, (shown->max - 8.0f) / 32.0f))
                << name << ", " << way;
        }
    }
}

}  // namespace
}  // namespace platform
