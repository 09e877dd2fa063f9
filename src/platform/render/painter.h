#pragma once

#include <vector>

#include "platform/render/frame_watch.h"
#include "platform/render/glyph_atlas.h"
#include "platform/render/page_textures.h"
#include "platform/render/paint.h"
#include "platform/render/quad_batch.h"
#include "platform/render/sprite.h"
#include "platform/render/text_layout.h"

namespace platform {

// Draws back to front, in batches. Targets are in the local units of the paint. The window owns it.
class Painter {
public:
    // The watch, if any, is told of every text drawn.
    Painter(SDL_Renderer& renderer, FrameWatch* watch);

    // Begins a frame for a window of this size. Nothing reaches the window before EndFrame.
    void BeginFrame(Vec2 pixels);
    // Draws the frame unless it is the same as the last one drawn and `mustDraw` is false. Gives whether it drew.
    bool EndFrame(bool mustDraw);
    // What the renderer last got.
    const QuadBatch::Frame& LastFrame() const { return _batch.LastFrame(); }
    // Between frames, once the renderer has lost what its textures held: each texture, of pages and glyphs, is made
    // again when next drawn.
    void ReloadTextures();

    // Stretches the sprite over the target.
    void Draw(const Sprite& sprite, Rect target, const Paint& paint);
    // Stretches only the middle of a nine-slice. The borders shrink when the target is too small for them.
    void DrawSliced(const Sprite& sprite, Rect target, const Paint& paint);
    // Repeats the sprite at its own size, from the target's top left.
    void DrawTiled(const Sprite& sprite, Rect target, const Paint& paint);
    void Fill(Rect target, const Paint& paint);
    // Fills all of the screen but a circle.
    void DrawHole(Rect screen, Vec2 center, float radius, const Paint& paint);
    void DrawText(const TextLayout& text, const Paint& paint);

    // Until the matching PopClip, only what is inside this and every earlier clip is drawn.
    void PushClip(Rect canvasRect);
    void PopClip();

private:
    // What the quads of one sprite have in common.
    struct Brush {
        const AtlasPage* page = nullptr;
        int level = 0;
        Material material = Material::Default;
        SDL_Texture* texture = nullptr;
    };

    bool IsVisible(const Quad& quad) const;
    // Makes the sprite's page the brush, at a level that suits the pixels that an art unit covers.
    void PickBrush(const Sprite& sprite, float pixelsPerUnit, Material material);
    // Blending, but not on an opaque page.
    Blend BlendFor(const Paint& paint) const;
    void AddSpriteQuad(const Quad& quad, Rect uv, const Paint& paint);
    struct GlyphPlacement;
    void DrawTextNow(const TextLayout& text, const Paint& paint);
    void DrawLetters(const TextLayout& text, const GlyphPlacement& placement, const Paint& paint, bool outlines);
    void DrawSlots(const TextLayout& text, const GlyphPlacement& placement, const Paint& paint);
    void ApplyClip();

    QuadBatch _batch;
    PageTextures _pages;
    GlyphAtlas _glyphs;
    Affine _canvasToPixels;
    std::vector<Rect> _clips;  // in pixels; the first is the canvas
    Brush _brush;
    FrameWatch* _watch;
};

}  // namespace platform
