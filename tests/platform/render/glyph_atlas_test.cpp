#include "platform/render/glyph_atlas.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "support/baked_fonts.h"

namespace platform {
namespace {

constexpr int SIDE = 64;

// Draws into a picture in memory, which needs no display.
class GlyphAtlasTest : public testing::Test {
protected:
    GlyphAtlasTest()
        : _surface(SDL_CreateRGBSurfaceWithFormat(0, SIDE, SIDE, 32, SDL_PIXELFORMAT_RGBA32)),
          _renderer(SDL_CreateSoftwareRenderer(_surface.get())) {
        batch.emplace(*_renderer);
        atlas.emplace(*_renderer, *batch);
    }

    // The glyph alone, drawn to fill the picture.
    std::vector<uint32_t> Shoot(const GlyphAtlas::Glyph& glyph) {
        batch->BeginFrame({SIDE, SIDE}, BLACK);
        batch->Add(glyph.texture, Blend::Alpha, {Vec2(0, SIDE), Vec2(SIDE, SIDE), Vec2(SIDE, 0), Vec2(0, 0)}, glyph.uv,
                   WHITE);
        batch->EndFrame(true);
        SDL_RenderFlush(_renderer.get());
        const auto* first = static_cast<const uint32_t*>(_surface->pixels);
        return {first, first + SIDE * SIDE};
    }

private:
    SdlPtr<SDL_Surface> _surface;
    SdlPtr<SDL_Renderer> _renderer;
    BakedFonts _fonts;

protected:
    // They go before the renderer that their textures belong to.
    std::optional<QuadBatch> batch;
    std::optional<GlyphAtlas> atlas;
};

TEST_F(GlyphAtlasTest, AGlyphMadeInAFrameIsDrawnFromATextureOfItsOwnThenFromTheAtlasTheSame) {
    const GlyphAtlas::Glyph fresh = atlas->Get('A', 40, 3);
    const std::vector<uint32_t> first = Shoot(fresh);
    // Made again in the same frame, it is the one already made.
    EXPECT_EQ(atlas->Get('A', 40, 3).texture, fresh.texture);

    atlas->BeginFrame();
    const GlyphAtlas::Glyph settled = atlas->Get('A', 40, 3);
    EXPECT_NE(settled.texture, fresh.texture);
    // The atlas also holds the next frame's new glyphs, which come from textures of their own again.
    atlas->Get('B', 40, 3);
    atlas->BeginFrame();
    EXPECT_EQ(atlas->Get('B', 40, 3).texture, settled.texture);

    EXPECT_EQ(Shoot(settled), first);
    EXPECT_NE(std::ranges::count(first, first.front()), SIDE * SIDE);
}

// The atlas fills up in mid-frame and starts afresh, its places taken anew: the next frame moves to the atlas none of
// the glyphs made before that, which would be written over the glyphs that hold those places now.
TEST_F(GlyphAtlasTest, TheFrameAfterTheAtlasStartedAfreshKeepsTheGlyphsMadeSince) {
    atlas->Get('A', 40, 3);
    // Large glyphs, until one goes to the atlas's first place: beyond a frame's budget, glyphs go to the atlas at once.
    const auto isFirstPlace = [](const GlyphAtlas::Glyph& glyph) {
        return glyph.uv.min.x < 1e-3f && glyph.uv.max.y < 1e-3f;
    };
    char32_t first = U'가';
    for (; !isFirstPlace(atlas->Get(first, 192, 0)); ++first) ASSERT_LT(first, U'가' + 1000);
    const std::vector<uint32_t> before = Shoot(atlas->Get(first, 192, 0));

    atlas->BeginFrame();
    EXPECT_EQ(Shoot(atlas->Get(first, 192, 0)), before);
}

}  // namespace
}  // namespace platform
