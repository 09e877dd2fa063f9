/*
 * Turns sprites, fills and text into quads in window pixels and hands them to the batch. Each draw
 * combines the paint's transform with that of the canvas, skips what is transparent or outside the
 * current clip, and adds its quads in drawing order. Sprites share the brush: PickBrush must run
 * before BlendFor or AddSpriteQuad, which read the page and texture it has set. BeginFrame has to
 * come first, as it sets the canvas transform and the lowest clip.
 */
#include "platform/render/painter.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <glm/common.hpp>

#include "platform/render/viewport.h"

namespace platform {
namespace {

// The whole window is cleared to this colour, and it stays visible round the canvas, since the
// lowest clip keeps drawing inside.
constexpr Color BARS{0x21 / 255.0f, 0x18 / 255.0f, 0x14 / 255.0f};
// How far a level may be enlarged before the next finer one is worth its memory.
constexpr float MOST_ENLARGEMENT = 1.2f;
constexpr int HOLE_SEGMENTS = 96;
// In pixels.
constexpr float THINNEST_COVER = 6;

// The order, from min along x, then to max, then back along x, is the one in which QuadBatch::Add
// pairs corners with texture coordinates. Change both or neither.
Quad Corners(const Affine& toPixels, Rect rect) {
    const Vec2 first = toPixels * rect.min;
    const Vec2 across = toPixels.xAxis * rect.Size().x;
    const Vec2 up = toPixels.yAxis * rect.Size().y;
    return {first, first + across, first + across + up, first + up};
}

// Pixels per local unit along each axis.
Vec2 Scale(const Affine& toPixels) { return {glm::length(toPixels.xAxis), glm::length(toPixels.yAxis)}; }

float Larger(Vec2 pair) { return std::max(pair.x, pair.y); }

// The part of a rectangle between two shares of its size.
Rect Portion(Rect whole, Vec2 from, Vec2 to) {
    // For a rectangle from (10, 0) to (30, 40), the shares 0.25 and 0.5 on both axes give (15, 10)
    // to (20, 20).
    return {whole.min + whole.Size() * from, whole.min + whole.Size() * to};
}

// Finds the coarsest level that isn't enlarged too much, taking each level to have half the
// density of the one before. With density 2 and 1 pixel per unit, level 2 fails as 2.4 < 4, and
// level 1 holds as 2.4 is not below 2. Level 0 is taken however large the sprite gets.
int LevelFor(const Sprite& sprite, float pixelsPerUnit) {
    int level = AtlasPage::LEVELS - 1;
    while (level > 0 && sprite.density * MOST_ENLARGEMENT < pixelsPerUnit * static_cast<float>(1 << level)) --level;
    return level;
}

Blend BlendOf(const Paint& paint) { return paint.material == Material::Additive ? Blend::Add : Blend::Alpha; }

// Whether the paint leaves what is opaque in a sprite opaque.
bool IsOpaque(const Paint& paint) { return paint.color.a >= 1 && paint.material != Material::Additive; }

// What a material makes of a plain colour.
Color Shade(Color color, const Paint& paint) {
    // Only the colour's alpha survives; the paint's own tint still applies to the white.
    if (paint.material == Material::Flash) return WHITE.WithAlpha(color.a) * paint.color;
    color = color * paint.color;
    if (paint.material != Material::Grey) return color;
    // Taken after the tint, so that a tint can't bring colour back: white under a pure red paint
    // becomes a grey of 0.299.
    const float grey = Brightness(color.r, color.g, color.b);
    return {grey, grey, grey, color.a};
}

}  // namespace

Painter::Painter(SDL_Renderer& renderer, FrameWatch* watch)
    : _batch(renderer), _pages(renderer), _glyphs(renderer, _batch), _watch(watch) {}

void Painter::BeginFrame(Vec2 pixels) {
    _glyphs.BeginFrame();
    _batch.BeginFrame(pixels, BARS);
    _canvasToPixels = CanvasToPixels(pixels);
    // PushClip intersects with the last clip, so the window's rectangle is there as a seed. It is
    // erased once the canvas is pushed, which leaves the canvas as the lowest clip, the one
    // PopClip never removes.
    _clips = {{{}, pixels}};
    const Vec2 half = CanvasSizeFor(pixels) / 2.0f;
    PushClip({-half, half});
    _clips.erase(_clips.begin());
}

// The batch goes first, because its runs point to textures that the page cache may free right
// after.
bool Painter::EndFrame(bool mustDraw) {
    const bool hasDrawn = _batch.EndFrame(mustDraw);
    // The brush holds a bare texture pointer, which must not outlive the frame. Emptying it also
    // makes the next frame's first sprite call PageTextures::Get, which marks the page as used; a
    // brush kept over frames would let its page go stale while still drawn.
    _brush = {};
    _pages.EndFrame(std::chrono::steady_clock::now());
    return hasDrawn;
}

void Painter::ReloadTextures() {
    _pages.Clear();
    _glyphs.Restart();
}

void Painter::Draw(const Sprite& sprite, Rect target, const Paint& paint) {
    const Affine toPixels = _canvasToPixels * paint.transform;
    const Quad quad = Corners(toPixels, target);
    if (paint.color.a <= 0 || !IsVisible(quad)) return;
    // The absolute size lets a mirrored target, whose min lies beyond its max, be measured too.
    // The axis stretched most decides the level: a sprite of 100 by 50 units on 200 by 50 pixels
    // counts as 2 pixels per unit.
    const Vec2 pixels = Scale(toPixels) * glm::abs(target.Size());
    PickBrush(sprite, Larger(pixels / sprite.bounds.Size()), paint.material);
    // The covers are recorded before the sprite's own quads, so that they count against what lies
    // beneath and not against the sprite itself.
    if (IsOpaque(paint)) {
        // Solid parts are shares of the sprite's size, so one of 0.5 by 0.5 on a target of 10 by
        // 100 pixels is 5 pixels wide and is passed over.
        for (const Rect& part : sprite.solid) {
            // A thinner part hides next to nothing in a crowd, and costs as much as any.
            if (const Vec2 side = pixels * part.Size(); std::min(side.x, side.y) < THINNEST_COVER) continue;
            _batch.Cover(Corners(toPixels, Portion(target, part.min, part.max)));
        }
    }
    if (sprite.shape.empty()) return AddSpriteQuad(quad, sprite.uv, paint);

    // Each run of bands is one quad round them, cut down later to the bands that nothing hides: more triangles cost
    // more than the clear pixels round a shape.
    const Color color = Shade(WHITE, paint);
    for (const ShapePiece& piece : sprite.shape) {
        _batch.Add(_brush.texture, BlendFor(paint), Corners(toPixels, Portion(target, piece.box.min, piece.box.max)),
                   Portion(sprite.uv, piece.box.min, piece.box.max), color, piece.edges);
    }
}

void Painter::DrawSliced(const Sprite& sprite, Rect target, const Paint& paint) {
    if (!sprite.slice) return Draw(sprite, target, paint);
    const Affine toPixels = _canvasToPixels * paint.transform;
    const Vec2 size = target.Size();
    if (paint.color.a <= 0 || size.x <= 0 || size.y <= 0 || !IsVisible(Corners(toPixels, target))) return;
    // Borders are drawn at the sprite's own size, where an art unit is a local unit, so the
    // target's size plays no part in choosing the level.
    PickBrush(sprite, Larger(Scale(toPixels)), paint.material);

    // Both corners hold border widths in art units. With 30 on the left and right and a target 40
    // wide, the borders need 1.5 times the room there is, so they shrink by 2/3 to 20 each and
    // leave the middle column no width.
    const Vec2 low(sprite.slice->left, sprite.slice->bottom);
    const Vec2 high(sprite.slice->right, sprite.slice->top);
    // Both axes shrink alike, so that round corners stay round.
    const float shrink = 1 / std::max(1.0f, Larger((low + high) / size));
    // Uses the full border widths even when the borders shrink on screen, so a shrunk border still
    // shows all of its picture, only smaller.
    const Rect middle = Portion(sprite.uv, low / sprite.bounds.Size(), 1.0f - high / sprite.bounds.Size());
    const std::array cuts{target.min, target.min + low * shrink, target.max - high * shrink, target.max};
    const std::array uvs{sprite.uv.min, middle.min, middle.max, sprite.uv.max};
    // Neighbours compute a shared corner the same way, which leaves no cracks between them.
    const auto corner = [&](int x, int y) { return toPixels * Vec2(cuts[x].x, cuts[y].y); };
    const auto add = [&](int x, int y, Blend blend) {
        // Cells without area are left out: borders of width 0, or a middle squeezed away.
        if (cuts[x].x >= cuts[x + 1].x || cuts[y].y >= cuts[y + 1].y) return;
        const Quad quad{corner(x, y), corner(x + 1, y), corner(x + 1, y + 1), corner(x, y + 1)};
        if (blend == Blend::None) _batch.Cover(quad);
        _batch.Add(_brush.texture, blend, quad, {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}},
                   Shade(WHITE, paint));
    };
    // The border first, so that an opaque middle costs one change of blending.
    const bool isMiddleOpaque = sprite.isMiddleSolid && IsOpaque(paint);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            if (x != 1 || y != 1 || !isMiddleOpaque) add(x, y, BlendFor(paint));
        }
    }
    // Without blending although the page may have clear pixels elsewhere, since the middle is
    // known to be solid. This is also the one cell that is recorded as a cover.
    if (isMiddleOpaque) add(1, 1, Blend::None);
}

// Lays tiles in rows from the top down and cuts the last row and column at the target's edge. The
// sprite's size must be above 0 on both axes, as it is the step of both loops.
void Painter::DrawTiled(const Sprite& sprite, Rect target, const Paint& paint) {
    const Affine toPixels = _canvasToPixels * paint.transform;
    if (paint.color.a <= 0 || !IsVisible(Corners(toPixels, target))) return;
    PickBrush(sprite, Larger(Scale(toPixels)), paint.material);

    const Vec2 tile = sprite.bounds.Size();
    for (float top = target.max.y; top > target.min.y; top -= tile.y) {
        for (float left = target.min.x; left < target.max.x; left += tile.x) {
            const Rect piece = Intersect({{left, top - tile.y}, {left + tile.x, top}}, target);
            const Vec2 share = piece.Size() / tile;
            const Quad quad = Corners(toPixels, piece);
            // A cut tile keeps its top left part. With a share of 0.4 in height, the texture runs
            // from 0.6 to 1 of the sprite's height, which is its upper end because y points up.
            if (IsVisible(quad)) AddSpriteQuad(quad, Portion(sprite.uv, {0, 1 - share.y}, {share.x, 1}), paint);
        }
    }
}

void Painter::Fill(Rect target, const Paint& paint) {
    const Quad quad = Corners(_canvasToPixels * paint.transform, target);
    if (paint.color.a > 0 && IsVisible(quad)) _batch.Add(nullptr, BlendOf(paint), quad, Rect{}, Shade(WHITE, paint));
}

// Builds a ring of quads from the circle outwards and lets a clip trim it to the screen. A circle
// without area leaves nothing to spare, so the whole screen is filled.
void Painter::DrawHole(Rect screen, Vec2 center, float radius, const Paint& paint) {
    if (radius <= 0) return Fill(screen, paint);
    const Affine toPixels = _canvasToPixels * paint.transform;
    // The farthest corner is at most the distance between the centres plus half a diagonal away.
    // The rest is slack for the ring's straight outer edges, which cut inside their circle.
    const float beyond = radius + glm::distance(center, screen.Center()) + glm::length(screen.Size());
    const auto point = [&](int segment, float distance) {
        return toPixels * (center + Heading(360.0f * static_cast<float>(segment) / HOLE_SEGMENTS) * distance);
    };
    // Clips are in canvas units, while the screen is in the paint's local units, hence the
    // transform.
    PushClip(paint.transform.Bounds(screen));
    for (int i = 0; i < HOLE_SEGMENTS; ++i) {
        // Wrapping to 0 makes the last quad end on exactly the points where the first began, so
        // the ring closes without a crack.
        const int next = (i + 1) % HOLE_SEGMENTS;
        const Quad quad{point(i, radius), point(i, beyond), point(next, beyond), point(next, radius)};
        if (IsVisible(quad)) _batch.Add(nullptr, BlendOf(paint), quad, Rect{}, Shade(WHITE, paint));
    }
    PopClip();
}

// Where the glyphs of a text go, in pixels.
struct Painter::GlyphPlacement {
    int pixelSize = 0;
    float unitsPerPixel = 0;
    Affine glyphToPixels;  // at the text's origin
    // Upright text of about the rasterised size is set on whole pixels, which keeps it crisp.
    bool snaps = false;
    Affine penToOffset;

    // The initialisers build on one another in the order in which the members are declared, so
    // that order matters. Text of size 20 at 2 pixels per unit asks for 40 pixels; if glyphs are
    // rasterised at 40, a glyph pixel is 0.5 units and the glyph axes have length 1.
    GlyphPlacement(const TextLayout& text, const Affine& toPixels)
        : pixelSize(GlyphAtlas::PixelSizeFor(Larger(Scale(toPixels)) * text.style.size)),
          unitsPerPixel(text.style.size / static_cast<float>(pixelSize)),
          glyphToPixels{toPixels.xAxis * unitsPerPixel, toPixels.yAxis * unitsPerPixel},
          penToOffset{toPixels.xAxis, toPixels.yAxis} {
        // Glyphs have y up and the window has y down, so an unscaled glyph has a y axis of -1.
        const Affine crisp{{1, 0}, {0, -1}};
        // Text that wants 41 pixels but has glyphs of 40 gets an axis of 1.025, within the
        // tolerance, and is drawn at 40 without resampling. Turned or mirrored text fails the test
        // and keeps its exact transform.
        snaps = glm::distance(glyphToPixels.xAxis, crisp.xAxis) < 0.04f &&
                glm::distance(glyphToPixels.yAxis, crisp.yAxis) < 0.04f;
        if (snaps) glyphToPixels = crisp;
        glyphToPixels.origin = snaps ? glm::round(toPixels.origin) : toPixels.origin;
    }

    // The letters snap relative to the origin, so that a moving text keeps its spacing.
    Affine GlyphAt(Vec2 pen) const {
        // This transform has no origin and keeps the unsnapped scale, so the spacing follows the
        // layout even where the glyphs themselves are drawn a little larger or smaller.
        const Vec2 offset = penToOffset * pen;
        Affine letter = glyphToPixels;
        letter.origin += snaps ? glm::round(offset) : offset;
        return letter;
    }
    // The same place, in whole pixels of the glyphs from the text's origin, y up.
    glm::ivec2 RunPenAt(Vec2 pen) const {
        if (!snaps) return glm::ivec2(glm::round(pen / unitsPerPixel));
        // Rounds the same offset as GlyphAt, so that a slot's letters sit where the drawn ones do.
        // The sign of y turns from the window's to the glyphs'.
        const Vec2 offset = glm::round(penToOffset * pen);
        return {offset.x, -offset.y};
    }
};

void Painter::DrawText(const TextLayout& text, const Paint& paint) {
    if (_watch) _watch->TextBegins();
    // The drawing is a method of its own so that its early return still reaches TextEnds.
    DrawTextNow(text, paint);
    if (_watch) _watch->TextEnds();
}

void Painter::DrawTextNow(const TextLayout& text, const Paint& paint) {
    const Affine toPixels = _canvasToPixels * paint.transform;
    // Written as a negation so that a size that is not a number is skipped along with text below
    // one pixel.
    if (paint.color.a <= 0 || !(Larger(Scale(toPixels)) * text.style.size >= 1)) return;
    const GlyphPlacement placement(text, toPixels);
    if (text.style.outline > 0) {
        // Under the outlines, whose solid parts hide the slots' edges.
        DrawSlots(text, placement, paint);
        // All outlines come before all letters, since otherwise the outline of one letter would
        // cover the edge of its neighbour.
        DrawLetters(text, placement, paint, true);
    }
    DrawLetters(text, placement, paint, false);
}

void Painter::DrawLetters(const TextLayout& text, const GlyphPlacement& placement, const Paint& paint, bool outlines) {
    const TextStyle& style = text.style;
    const float outline = outlines ? style.outline / placement.unitsPerPixel : 0;
    // A generous box round the pen, tested before the glyph is fetched, so that letters outside
    // the clip need no glyph at all.
    const Rect reach{Vec2(-placement.pixelSize), Vec2(2 * placement.pixelSize)};
    for (const PlacedLetter& letter : text.letters) {
        const Affine glyphToPixels = placement.GlyphAt(letter.pen);
        if (!IsVisible(Corners(glyphToPixels, reach))) continue;
        const GlyphAtlas::Glyph& glyph = _glyphs.Get(letter.character, placement.pixelSize, outline);
        _batch.Add(glyph.texture, BlendOf(paint), Corners(glyphToPixels, glyph.bounds), glyph.uv,
                   Shade(outlines ? style.outlineColor : letter.color, paint));
    }
}

void Painter::DrawSlots(const TextLayout& text, const GlyphPlacement& placement, const Paint& paint) {
    // Both lists run parallel to the letters, so an index from FindSlots is an index into the
    // text. Each must have two more letters after it, because a run is three long.
    std::vector<bool> isJoined, isLow;
    for (const PlacedLetter& letter : text.letters) {
        isJoined.push_back(letter.isJoined);
        isLow.push_back(_glyphs.IsLow(letter.character, placement.pixelSize));
    }
    const float outline = text.style.outline / placement.unitsPerPixel;
    // Reaches further than for a single letter, as the run goes on for two more.
    const Rect reach{Vec2(-placement.pixelSize), Vec2(3 * placement.pixelSize)};
    for (const size_t first : FindSlots(isJoined, isLow)) {
        const Affine glyphToPixels = placement.GlyphAt(text.letters[first].pen);
        if (!IsVisible(Corners(glyphToPixels, reach))) continue;
        const glm::ivec2 origin = placement.RunPenAt(text.letters[first].pen);
        std::array<RunLetter, 3> run;
        for (size_t i = 0; i < run.size(); ++i) {
            const PlacedLetter& letter = text.letters[first + i];
            // Pens are relative to the run's first letter, so the run is described alike wherever
            // in the window it stands.
            run[i] = {letter.character, placement.RunPenAt(letter.pen) - origin};
        }
        const GlyphAtlas::Glyph* slot = _glyphs.GetSlot(run, placement.pixelSize, outline);
        if (!slot) continue;
        _batch.Add(slot->texture, BlendOf(paint), Corners(glyphToPixels, slot->bounds), slot->uv,
                   Shade(text.style.outlineColor, paint));
    }
}

void Painter::PushClip(Rect canvasRect) {
    const Rect pixels = _canvasToPixels.Bounds(canvasRect);
    // Clips end on whole pixels because the batch cuts fractions off: an edge at 10.6 becomes 11
    // here, where it would become 10 there. Intersecting with the last clip means that a nested
    // clip can only narrow.
    _clips.push_back(Intersect(_clips.back(), {glm::round(pixels.min), glm::round(pixels.max)}));
    ApplyClip();
}

void Painter::PopClip() {
    // The canvas clip stays even after one pop too many, so the list is never empty for those who
    // read its back.
    if (_clips.size() > 1) _clips.pop_back();
    ApplyClip();
}

void Painter::ApplyClip() { _batch.SetClip(_clips.back()); }

// Tests the quad's bounding box, so a turned quad may pass though it misses the clip. The strict
// comparison rejects quads without area and those that only touch the edge.
bool Painter::IsVisible(const Quad& quad) const {
    const Rect& clip = _clips.back();
    const Vec2 low = glm::max(glm::min(glm::min(quad[0], quad[1]), glm::min(quad[2], quad[3])), clip.min);
    const Vec2 high = glm::min(glm::max(glm::max(quad[0], quad[1]), glm::max(quad[2], quad[3])), clip.max);
    return low.x < high.x && low.y < high.y;
}

void Painter::PickBrush(const Sprite& sprite, float pixelsPerUnit, Material material) {
    const int level = LevelFor(sprite, pixelsPerUnit);
    // One level finer than needed looks as good, and keeps the batch.
    const bool suits = _brush.level == level || _brush.level == level - 1;
    // An empty brush has no page and so matches no sprite. A brush at level 1 serves sprites that
    // want level 1 or 2, but one that wants level 0 replaces it.
    if (_brush.page == sprite.page && _brush.material == material && suits) return;
    _brush = {sprite.page, level, material, _pages.Get(*sprite.page, level, material)};
}

Blend Painter::BlendFor(const Paint& paint) const {
    // Blending is dropped only if both page and paint are opaque; at an alpha of 0.5, even an
    // opaque page blends.
    return _brush.page->opaque && IsOpaque(paint) ? Blend::None : BlendOf(paint);
}

void Painter::AddSpriteQuad(const Quad& quad, Rect uv, const Paint& paint) {
    _batch.Add(_brush.texture, BlendFor(paint), quad, uv, Shade(WHITE, paint));
}

}  // namespace platform
