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

// The batch leaves out what the culler finds hidden, and keeps what it cuts down: the culler is told of every quad
// drawn in bands, of every cover and of the clip that each is drawn within.
TEST_F(QuadBatchTest, WhatACoverHidesIsLeftOutWithinItsClip) {
    const Quad behind{Vec2(8, 8), Vec2(40, 8), Vec2(40, 40), Vec2(8, 40)};
    // The band nearer the top of the window is the narrower.
    const std::vector<ShapeEdge> bands{{0, 0.25f, 0.75f}, {0.5f, 0.25f, 0.75f}, {1, 0, 1}};
    struct Case {
        const char* name;
        bool isBanded;
        Rect cover;
        Rect coverClip;
        std::optional<Rect> shown;
    };
    const Rect whole{{0, 0}, {64, 64}};
    const std::vector<Case> cases{
        {"covered", false, whole, whole, std::nullopt},
        {"covered where the clip lets the cover show", false, whole, {{0, 0}, {64, 24}}, Rect{{8, 8}, {40, 40}}},
        {"its wide band covered", true, {{0, 20}, {64, 64}}, whole, Rect{{16, 8}, {32, 24}}},
    };
    for (const auto& [name, isBanded, cover, coverClip, shown] : cases) {
        batch.BeginFrame({64, 64}, {0, 0, 0, 1});
        if (isBanded) {
            batch.Add(textures[0].get(), Blend::Alpha, behind, {{0, 0}, {1, 1}}, {1, 1, 1, 1}, bands);
        } else {
            batch.Add(textures[0].get(), Blend::Alpha, behind, {{0, 0}, {1, 1}}, {1, 1, 1, 1});
        }
        batch.SetClip(coverClip);
        const Quad over{cover.min, Vec2(cover.max.x, cover.min.y), cover.max, Vec2(cover.min.x, cover.max.y)};
        batch.Cover(over);
        batch.Add(nullptr, Blend::None, over, Rect{}, {0, 1, 0, 1});
        batch.EndFrame(true);
        const auto& frame = batch.LastFrame();
        ASSERT_EQ(frame.runs.size(), shown ? 2 : 1) << name;
        if (!shown) continue;
        Rect place{frame.vertices[0].position, frame.vertices[0].position};
        for (size_t i = 1; i < QuadBatch::CORNERS; ++i) {
            place = {glm::min(place.min, frame.vertices[i].position), glm::max(place.max, frame.vertices[i].position)};
        }
        EXPECT_EQ(place, *shown) << name;
    }
}

// What is added after the frame so far went to the renderer, as when the glyph atlas starts afresh, is drawn too: also
// where it matches the run that went, and once what is hidden has been left out, which joins matching runs.
TEST_F(QuadBatchTest, QuadsAddedAfterTheFrameWentInPartAreDrawn) {
    const Quad later{Vec2(32, 32), Vec2(48, 32), Vec2(48, 48), Vec2(32, 48)};
    for (const bool isAnythingHidden : {false, true}) {
        batch.BeginFrame({64, 64}, {0, 0, 0, 1});
        batch.Add(nullptr, Blend::Alpha, CORNER, Rect{}, {1, 0, 0, 1});
        batch.SendNow();
        batch.Add(nullptr, Blend::Alpha, later, Rect{}, {1, 0, 0, 1});
        if (isAnythingHidden) {
            batch.Add(textures[0].get(), Blend::Alpha, CORNER, {{0, 0}, {1, 1}}, {1, 1, 1, 1});
            batch.Cover({Vec2(0, 0), Vec2(8, 0), Vec2(8, 8), Vec2(0, 8)});
        }
        batch.EndFrame(false);
        SDL_RenderFlush(renderer.get());
        const auto* pixels = static_cast<const SDL_Color*>(surface->pixels);
        const SDL_Color shown = pixels[40 * 64 + 40];
        EXPECT_EQ((std::array{shown.r, shown.g, shown.b}), (std::array<Uint8, 3>{255, 0, 0}))
            << (isAnythingHidden ? "with something hidden" : "with nothing hidden");
    }
}

}  // namespace
}  // namespace platform
