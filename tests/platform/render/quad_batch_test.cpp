#include "platform/render/quad_batch.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <functional>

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

}  // namespace
}  // namespace platform
