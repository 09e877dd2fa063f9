#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/render/fonts.h"
#include "platform/render/glyph_shapes.h"
#include "platform/render/quad_batch.h"
#include "platform/render/sdl_handles.h"

namespace platform {

// One texture of white glyphs, rasterised as they are asked for. When it is full it starts afresh.
//
// Writing to a texture that the frame has drawn from makes the driver finish drawing first, which can cost more than
// the frame. So a glyph made during a frame is drawn from a texture of its own, and written to the atlas when the
// next frame begins; beyond a frame's budget of such textures, glyphs go to the atlas at once.
class GlyphAtlas {
public:
    struct Glyph {
        Rect bounds;  // pixels round the pen, y up
        Rect uv;
        SDL_Texture* texture = nullptr;
    };

    // The batch is sent before glyphs that it may still refer to are overwritten.
    GlyphAtlas(SDL_Renderer& renderer, QuadBatch& batch);

    // Before anything of the frame is drawn: moves the glyphs made during the last frame to the atlas.
    void BeginFrame();
    // Starts afresh in a new texture, each glyph made again when next asked for: for when the renderer has lost what
    // its textures held. Not within a frame.
    void Restart();

    // The size to rasterise for a size on screen. There are few of them, so that a growing text reuses its glyphs.
    static int PixelSizeFor(float sizeOnScreen);

    // The glyph grown by `outline` pixels all round. Valid until the next call.
    const Glyph& Get(char32_t character, int pixelSize, float outline);
    // Whether the character stands lower than the middle of a letter, as a point or a comma does.
    bool IsLow(char32_t character, int pixelSize);
    // What closes the slot over the middle one of these letters (FindSlots), whose pens are in whole pixels from the
    // first one's; null when there is nothing to close. Valid until the next call.
    const Glyph* GetSlot(const std::array<RunLetter, 3>& letters, int pixelSize, float outline);

private:
    // Kept for telling points and for closing slots.
    const GlyphShape& InkOf(char32_t character, int pixelSize);
    // A glyph made during this frame, and where it goes in the atlas.
    struct Fresh {
        SdlPtr<SDL_Texture> texture;
        GlyphShape shape;
        glm::ivec2 corner;                 // its top left in the atlas
        std::optional<uint64_t> glyphKey;  // else a slot's
        std::u32string slotKey;
        bool isStale = false;  // the atlas has started afresh since
    };

    Glyph Store(const GlyphShape& shape, std::optional<uint64_t> glyphKey, const std::u32string& slotKey);
    void MakeRoom(int width, int height);

    SDL_Renderer& _renderer;
    QuadBatch& _batch;
    SdlPtr<SDL_Texture> _texture;
    std::vector<Fresh> _fresh;
    int _freshPixels = 0;
    std::unordered_map<uint64_t, Glyph> _glyphs;
    std::unordered_map<uint64_t, GlyphShape> _inks;
    bool _inksAreStale = false;
    // By size, outline, and the letters with their pens.
    std::unordered_map<std::u32string, std::optional<Glyph>> _slots;
    // Glyphs stand side by side on shelves; this is the free end of the last one.
    int _x = 0;
    int _shelfTop = 0;
    int _shelfHeight = 0;
};

}  // namespace platform
