#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>

#include "platform/render/fonts.h"
#include "platform/render/glyph_shapes.h"
#include "platform/render/quad_batch.h"

namespace platform {

// One texture of white glyphs, rasterised as they are asked for. When it is full it starts afresh.
class GlyphAtlas {
public:
    struct Glyph {
        Rect bounds;  // pixels round the pen, y up
        Rect uv;
    };

    // The batch is sent before glyphs that it may still refer to are overwritten.
    GlyphAtlas(SDL_Renderer& renderer, QuadBatch& batch);

    // The size to rasterise for a size on screen. There are few of them, so that a growing text reuses its glyphs.
    static int PixelSizeFor(float sizeOnScreen);

    // The glyph grown by `outline` pixels all round. Valid until the next call.
    const Glyph& Get(char32_t character, int pixelSize, float outline);
    // The outline of a run of letters as one shape; null when it has nothing to show or would take too much of the
    // atlas. Valid until the next call.
    const Glyph* GetOutline(std::span<const RunLetter> letters, int pixelSize, float outline);
    SDL_Texture* Texture() const { return _texture.get(); }

private:
    Glyph Store(const GlyphShape& shape);
    void MakeRoom(int width, int height);

    QuadBatch& _batch;
    SdlPtr<SDL_Texture> _texture;
    std::unordered_map<uint64_t, Glyph> _glyphs;
    // By size, outline and letters.
    std::unordered_map<std::u32string, std::optional<Glyph>> _outlines;
    // Glyphs stand side by side on shelves; this is the free end of the last one.
    int _x = 0;
    int _shelfTop = 0;
    int _shelfHeight = 0;
};

}  // namespace platform
