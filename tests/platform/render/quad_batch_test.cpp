#include "platform/render/quad_batch.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <functional>
#include <optional>

namespace platform {
namespace {

constexpr Quad CORNER{Vec2(0, 0), Vec2(4, 0), Vec2(4, 4), Vec2(0, 4)};

// Everything that the first quad of a frame is made of. A plain square follows it.
struct OneQuad {
    glm::ivec2 pixels{64, 64};
    Color background{0, 0, 0, 1};
    bool isTextured = true;
    bool isSecondTexture = false;
    Blend blend = Blend::Alpha;
    Rect clip{{0, 0}, {64, 64}};
    Quad quad{Vec2(8, 8), Vec2(40, 8), Vec2(40, 40), Vec2(8, 40)};
    Rect uv{{0, 0}, {1, 1}};
    Color color{1, 0, 0, 1};
};

class QuadBatchTest : public testing::Test {
protected:
    QuadBatchTest()
        : surface(Own(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32), "make a surface")),
          renderer(Own(SDL_CreateSoftwareRenderer(surface.get()), "make a renderer")),
          textures{CreateTexture(*renderer, 4, 4), CreateTexture(*renderer, 4, 4)},
          batch(*renderer) {}

    // Gives whether the batch handed the frame over.
    bool Send(const OneQuad& frame, const std::function<void()>& inMidFrame = {}) {
        batch.BeginFrame(frame.pixels, frame.background);
        batch.SetClip(frame.clip);
        SDL_Texture* texture = frame.isTextured ? textures[frame.isSecondTexture].get() : nullptr;
        batch.Add(texture, frame.blend, frame.quad, frame.uv, frame.color);
        if (inMidFrame) inMidFrame();
        batch.Add(nullptr, Blend::Alpha, CORNER, Rect{}, frame.color);
        return batch.EndFrame(false);
    }

    SdlPtr<SDL_Surface> surface;
    SdlPtr<SDL_Renderer> renderer;
    std::array<SdlPtr<SDL_Texture>, 2> textures;
    QuadBatch batch;
};

// A frame that differs from the one on screen in any one of these alone is a different picture.
TEST_F(QuadBatchTest, AFrameIsLeftOutOnlyWhenNothingOfItHasChanged) {
    const std::vector<std::pair<const char*, std::function<void(OneQuad&)>>> changes{
        {"window size", [](OneQuad& f) { f.pixels.x = 65; }},
        {"background", [](OneQuad& f) { f.background.g = 0.5f; }},
        {"texture", [](OneQuad& f) { f.isSecondTexture = true; }},
        {"plain colour", [](OneQuad& f) { f.isTextured = false; }},
        {"blend", [](OneQuad& f) { f.blend = Blend::Add; }},
        {"clip", [](OneQuad& f) { f.clip.max.x = 50; }},
        {"corner", [](OneQuad& f) { f.quad[2].y = 41; }},
        {"uv", [](OneQuad& f) { f.uv.max.x = 0.5f; }},
        {"colour", [](OneQuad& f) { f.color.b = 0.5f; }},
        {"opacity", [](OneQuad& f) { f.color.a = 0.5f; }},
    };
    for (const auto& [name, change] : changes) {
        OneQuad changed;
        change(changed);
        Send({});
        EXPECT_FALSE(Send({})) << "the same frame again, before the " << name << " changes";
        EXPECT_TRUE(Send(changed)) << "the " << name << " alone changed";
        EXPECT_FALSE(Send(changed)) << "the changed " << name << " is on screen";
    }
}

TEST_F(QuadBatchTest, AFrameIsSentAllTheSameWhenAskedOrWhenItsTextureChangedUnderTheOneOnScreen) {
    Send({});
    batch.BeginFrame({64, 64}, {0, 0, 0, 1});
    EXPECT_TRUE(batch.EndFrame(true)) << "asked for, empty";
    // As when the glyph atlas starts afresh in the middle of a frame.
    EXPECT_TRUE(Send({}, [&] { batch.SendNow(); }));
    EXPECT_TRUE(Send({})) << "what is on screen was drawn with what the texture held before";
    EXPECT_FALSE(Send({}));

    // A frame that an error cut short.
    batch.BeginFrame({64, 64}, {0, 0, 0, 1});
    batch.SendNow();
    EXPECT_TRUE(Send({})) << "the texture changed after the frame on screen was drawn";
}

// A quad that shows something only within its bands is cut down to those that what is drawn after it leaves in sight,
// with its uv alike, or left out when it hides them all.
TEST_F(QuadBatchTest, ABandedQuadIsCutDownToTheBandsInSight) {
    const Quad quad{Vec2(8, 8), Vec2(40, 8), Vec2(40, 40), Vec2(8, 40)};
    // Of two bands, the one nearer the top of the window is the narrower; four are alike.
    const std::vector<ShapeEdge> two{{0, 0.25f, 0.75f}, {0.5f, 0.25f, 0.75f}, {1, 0, 1}};
    const std::vector<ShapeEdge> four{{0, 0, 1}, {0.25f, 0, 1}, {0.5f, 0, 1}, {0.75f, 0, 1}, {1, 0, 1}};
    struct Case {
        const char* name;
        const std::vector<ShapeEdge>& edges;
        std::optional<Rect> cover;
        std::optional<Rect> shown;  // in pixels
    };
    const Rect whole{{8, 8}, {40, 40}};
    const std::vector<Case> cases{
        {"nothing over it", two, std::nullopt, whole},
        {"something over its middle", two, Rect{{0, 20}, {64, 28}}, whole},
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
        for (const auto& [name, edges, cover, shown] : cases) {
            batch.BeginFrame({64, 64}, {0, 0, 0, 1});
            batch.Add(textures[0].get(), Blend::Alpha, {move(quad[0]), move(quad[1]), move(quad[2]), move(quad[3])},
                      {{0, 0}, {1, 1}}, {1, 1, 1, 1}, edges);
            if (cover) {
                const Rect over = moved(*cover);
                batch.Cover({over.min, Vec2(over.max.x, over.min.y), over.max, Vec2(over.min.x, over.max.y)});
            }
            batch.EndFrame(true);
            const auto& vertices = batch.LastFrame().vertices;
            if (!shown) {
                EXPECT_TRUE(vertices.empty()) << name << ", " << way;
                continue;
            }
            ASSERT_EQ(vertices.size(), QuadBatch::CORNERS) << name << ", " << way;
            Rect place{vertices[0].position, vertices[0].position};
            Rect uv{vertices[0].uv, vertices[0].uv};
            for (const auto& vertex : vertices) {
                place = {glm::min(place.min, vertex.position), glm::max(place.max, vertex.position)};
                uv = {glm::min(uv.min, vertex.uv), glm::max(uv.max, vertex.uv)};
            }
            EXPECT_EQ(place, moved(*shown)) << name << ", " << way;
            EXPECT_EQ(uv, Rect((shown->min - 8.0f) / 32.0f, (shown->max - 8.0f) / 32.0f)) << name << ", " << way;
        }
    }
}

}  // namespace
}  // namespace platform
