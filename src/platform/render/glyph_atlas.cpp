/*
 * Keeps rasterised glyphs and slot fillers for drawing, packed left to right on shelves in one
 * texture. A request is looked up by key; on a miss its shape is built from cached ink, given a
 * place in the atlas and put in a texture of its own, or written straight to the atlas once the
 * frame's budget is spent. BeginFrame copies the separate textures' shapes into their places and
 * repoints the stored glyphs, so it must run before the frame asks for glyphs. When the shelves
 * run out, the queued quads are sent and packing starts again from the corner.
 */
#include "platform/render/glyph_atlas.h"

#include "platform/render/glyph_shapes.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {
namespace {

constexpr int WIDTH = 2048;
constexpr int HEIGHT = 1024;
constexpr float LARGEST_EXACT_SIZE = 48;
constexpr float LARGEST_SIZE = 192;
constexpr float SIZES_PER_DOUBLING = 4;
constexpr float LARGEST_OUTLINE = 32;
constexpr float OUTLINES_PER_PIXEL = 2;
// What the glyphs that a frame makes may take in textures of their own: the first frame of a screen at 1080 by 1920.
constexpr int FRESH_PIXELS = 1024 * 1024;

// In steps of outline.
float OutlineSteps(float outline) {
    // An outline of 1.3 gives 2.6, so step 3, and is drawn as 1.5 pixels. The clamp keeps steps at
    // 64 or less, well within the key's low 16 bits.
    return std::round(std::clamp(outline, 0.0f, LARGEST_OUTLINE) * OUTLINES_PER_PIXEL);
}

uint64_t KeyOf(char32_t character, int pixelSize, float steps) {
    return uint64_t{character} << 32 | pixelSize << 16 | static_cast<int>(steps);
}

// Of a shape at this corner of a texture. The quad ends in the middle of the clear border.
Rect UvOf(glm::ivec2 corner, const GlyphShape& shape, Vec2 textureSize) {
    // Texture rows run down while bounds run up, so the first corner is the bottom left. A glyph
    // 10 wide at x 100 samples from 100.5 to 109.5, matching the half pixel that Store takes off
    // each side of the bounds.
    const Vec2 inset(0.5f, -0.5f);
    const Vec2 first(corner.x, corner.y + shape.height);
    const Vec2 last(corner.x + shape.width, corner.y);
    return {(first + inset) / textureSize, (last - inset) / textureSize};
}

void Write(SDL_Texture& texture, const SDL_Rect* place, const GlyphShape& shape) {
    std::vector<SDL_Color> pixels;
    pixels.reserve(shape.coverage.size());
    for (const uint8_t covered : shape.coverage) pixels.push_back({255, 255, 255, covered});
    SDL_UpdateTexture(&texture, place, pixels.data(), shape.width * static_cast<int>(sizeof(SDL_Color)));
}

}  // namespace

GlyphAtlas::GlyphAtlas(SDL_Renderer& renderer, QuadBatch& batch)
    : _renderer(renderer), _batch(batch), _texture(CreateTexture(renderer, WIDTH, HEIGHT)) {}

void GlyphAtlas::BeginFrame() {
    for (const Fresh& fresh : _fresh) {
        // A stale entry's place may already belong to another glyph, and its key may be gone from
        // the map.
        if (fresh.isStale) continue;
        const SDL_Rect place{fresh.corner.x, fresh.corner.y, fresh.shape.width, fresh.shape.height};
        Write(*_texture, &place, fresh.shape);
        Glyph* glyph = fresh.glyphKey ? &_glyphs.at(*fresh.glyphKey) : &*_slots.at(fresh.slotKey);
        glyph->uv = UvOf(fresh.corner, fresh.shape, Vec2(WIDTH, HEIGHT));
        glyph->texture = _texture.get();
    }
    _fresh.clear();
    _freshPixels = 0;
}

void GlyphAtlas::Restart() {
    _fresh.clear();
    _freshPixels = 0;
    _glyphs.clear();
    _slots.clear();
    _x = _shelfTop = _shelfHeight = 0;
    _texture = CreateTexture(_renderer, WIDTH, HEIGHT);
}

int GlyphAtlas::PixelSizeFor(float sizeOnScreen) {
    float size = std::clamp(sizeOnScreen, 1.0f, LARGEST_SIZE);
    if (size > LARGEST_EXACT_SIZE) {
        // Above 48 pixels, sizes go up by a fourth of a doubling: 50 gives 0.24 steps, rounded up
        // to 1, so 57 pixels. The largest, 192, is step 8.
        const float steps = std::ceil(std::log2(size / LARGEST_EXACT_SIZE) * SIZES_PER_DOUBLING);
        size = LARGEST_EXACT_SIZE * std::exp2(steps / SIZES_PER_DOUBLING);
    }
    return static_cast<int>(std::lround(size));
}

const GlyphAtlas::Glyph& GlyphAtlas::Get(char32_t character, int pixelSize, float outline) {
    const float steps = OutlineSteps(outline);
    const uint64_t key = KeyOf(character, pixelSize, steps);
    if (const auto found = _glyphs.find(key); found != _glyphs.end()) return found->second;
    // Listed only after Store, which may clear the map to make room.
    const Glyph glyph = Store(Grow(InkOf(character, pixelSize), steps / OUTLINES_PER_PIXEL), key, {});
    return _glyphs[key] = glyph;
}

bool GlyphAtlas::IsLow(char32_t character, int pixelSize) {
    return platform::IsLow(InkOf(character, pixelSize), pixelSize);
}

const GlyphAtlas::Glyph* GlyphAtlas::GetSlot(const std::array<RunLetter, 3>& letters, int pixelSize, float outline) {
    const float steps = OutlineSteps(outline);
    std::u32string key{static_cast<char32_t>(pixelSize), static_cast<char32_t>(steps)};
    for (const RunLetter& letter : letters) {
        key += {letter.character, static_cast<char32_t>(letter.pen.x), static_cast<char32_t>(letter.pen.y)};
    }
    if (const auto found = _slots.find(key); found != _slots.end()) return found->second ? &*found->second : nullptr;

    const auto ink = [&](const RunLetter& letter) { return InkAt{InkOf(letter.character, pixelSize), letter.pen}; };
    const GlyphShape slot = SlotOf({ink(letters[0]), ink(letters[1]), ink(letters[2])}, steps / OUTLINES_PER_PIXEL);
    // Storing may start the atlas afresh, so the slot is listed after.
    const std::optional<Glyph> glyph = slot.width > 0 ? std::optional(Store(slot, {}, key)) : std::nullopt;
    // An empty result is kept too, so that letters with nothing to close are not worked out again.
    const std::optional<Glyph>& kept = _slots[key] = glyph;
    return kept ? &*kept : nullptr;
}

const GlyphShape& GlyphAtlas::InkOf(char32_t character, int pixelSize) {
    // The shapes that the texture no longer holds go once no caller can be holding one.
    if (std::exchange(_inksAreStale, false)) _inks.clear();
    // Keyed without an outline, so one ink serves each outline width.
    const uint64_t key = KeyOf(character, pixelSize, 0);
    if (const auto found = _inks.find(key); found != _inks.end()) return found->second;
    return _inks[key] = Fonts::Instance().Rasterize(character, pixelSize);
}

GlyphAtlas::Glyph GlyphAtlas::Store(const GlyphShape& shape, std::optional<uint64_t> glyphKey,
                                    const std::u32string& slotKey) {
    MakeRoom(shape.width, shape.height);
    const glm::ivec2 corner(_x, _shelfTop);
    _x += shape.width;
    _shelfHeight = std::max(_shelfHeight, shape.height);
    const Rect bounds{Vec2(shape.left, shape.top - shape.height) + 0.5f,
                      Vec2(shape.left + shape.width, shape.top) - 0.5f};

    // Counted before the test and reset only between frames, so once one glyph passes the budget,
    // the rest of the frame's go straight to the atlas.
    _freshPixels += shape.width * shape.height;
    if (_freshPixels > FRESH_PIXELS) {
        const SDL_Rect place{corner.x, corner.y, shape.width, shape.height};
        Write(*_texture, &place, shape);
        return {.bounds = bounds, .uv = UvOf(corner, shape, Vec2(WIDTH, HEIGHT)), .texture = _texture.get()};
    }
    const Fresh& fresh =
        _fresh.emplace_back(CreateTexture(_renderer, shape.width, shape.height), shape, corner, glyphKey, slotKey);
    Write(*fresh.texture, nullptr, shape);
    return {.bounds = bounds, .uv = UvOf({}, shape, Vec2(shape.width, shape.height)), .texture = fresh.texture.get()};
}

void GlyphAtlas::MakeRoom(int width, int height) {
    if (_x + width > WIDTH) {
        _shelfTop += _shelfHeight;
        _x = _shelfHeight = 0;
    }
    // Checked after the move to a new shelf, since that move may be what runs past the bottom.
    if (_shelfTop + height > HEIGHT) {
        _batch.SendNow();
        // Only marked, not erased: quads of this frame may still draw from these textures.
        for (Fresh& fresh : _fresh) fresh.isStale = true;
        _glyphs.clear();
        _slots.clear();
        // InkOf does the clearing later, as Store's callers may still hold references to inks.
        _inksAreStale = true;
        _x = _shelfTop = _shelfHeight = 0;
    }
}

}  // namespace platform
