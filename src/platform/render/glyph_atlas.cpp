#include "platform/render/glyph_atlas.h"

#include "platform/render/glyph_shapes.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr int WIDTH = 2048;
constexpr int HEIGHT = 1024;
constexpr float LARGEST_EXACT_SIZE = 48;
constexpr float LARGEST_SIZE = 192;
constexpr float SIZES_PER_DOUBLING = 4;
constexpr float LARGEST_OUTLINE = 32;
constexpr float OUTLINES_PER_PIXEL = 2;

// In steps of outline.
float OutlineSteps(float outline) {
    return std::round(std::clamp(outline, 0.0f, LARGEST_OUTLINE) * OUTLINES_PER_PIXEL);
}

}  // namespace

GlyphAtlas::GlyphAtlas(SDL_Renderer& renderer, QuadBatch& batch)
    : _batch(batch), _texture(CreateTexture(renderer, WIDTH, HEIGHT)) {}

int GlyphAtlas::PixelSizeFor(float sizeOnScreen) {
    float size = std::clamp(sizeOnScreen, 1.0f, LARGEST_SIZE);
    if (size > LARGEST_EXACT_SIZE) {
        const float steps = std::ceil(std::log2(size / LARGEST_EXACT_SIZE) * SIZES_PER_DOUBLING);
        size = LARGEST_EXACT_SIZE * std::exp2(steps / SIZES_PER_DOUBLING);
    }
    return static_cast<int>(std::lround(size));
}

const GlyphAtlas::Glyph& GlyphAtlas::Get(char32_t character, int pixelSize, float outline) {
    const float steps = OutlineSteps(outline);
    const uint64_t key = uint64_t{character} << 32 | pixelSize << 16 | static_cast<int>(steps);
    if (const auto found = _glyphs.find(key); found != _glyphs.end()) return found->second;
    const Glyph glyph = Store(Grow(Fonts::Instance().Rasterize(character, pixelSize), steps / OUTLINES_PER_PIXEL));
    return _glyphs[key] = glyph;
}

const GlyphAtlas::Glyph* GlyphAtlas::GetOutline(std::span<const RunLetter> letters, int pixelSize, float outline) {
    const float steps = OutlineSteps(outline);
    std::u32string key{static_cast<char32_t>(pixelSize), static_cast<char32_t>(steps)};
    for (const RunLetter& letter : letters) {
        key += {letter.character, static_cast<char32_t>(letter.pen.x), static_cast<char32_t>(letter.pen.y)};
    }
    if (const auto found = _outlines.find(key); found != _outlines.end())
        return found->second ? &*found->second : nullptr;

    const GlyphShape shape = OutlineOfRun(letters, pixelSize, steps / OUTLINES_PER_PIXEL);
    // Paragraphs would crowd out the letters: theirs are drawn letter by letter.
    const bool fits = shape.width > 0 && shape.width <= WIDTH / 2 && shape.height <= HEIGHT / 4;
    // Storing may start the atlas afresh, so the outline is listed after.
    const std::optional<Glyph> glyph = fits ? std::optional(Store(shape)) : std::nullopt;
    const std::optional<Glyph>& kept = _outlines[key] = glyph;
    return kept ? &*kept : nullptr;
}

GlyphAtlas::Glyph GlyphAtlas::Store(const GlyphShape& shape) {
    MakeRoom(shape.width, shape.height);
    const SDL_Rect place{_x, _shelfTop, shape.width, shape.height};
    _x += shape.width;
    _shelfHeight = std::max(_shelfHeight, shape.height);

    std::vector<SDL_Color> pixels;
    pixels.reserve(shape.coverage.size());
    for (const uint8_t covered : shape.coverage) pixels.push_back({255, 255, 255, covered});
    SDL_UpdateTexture(_texture.get(), &place, pixels.data(), shape.width * static_cast<int>(sizeof(SDL_Color)));

    // The quad ends in the middle of the clear border.
    const Vec2 inset(0.5f, -0.5f);
    const Vec2 atlas(WIDTH, HEIGHT);
    return {
        .bounds = {Vec2(shape.left, shape.top - shape.height) + 0.5f, Vec2(shape.left + shape.width, shape.top) - 0.5f},
        .uv = {(Vec2(place.x, place.y + place.h) + inset) / atlas, (Vec2(place.x + place.w, place.y) - inset) / atlas}};
}

void GlyphAtlas::MakeRoom(int width, int height) {
    if (_x + width > WIDTH) {
        _shelfTop += _shelfHeight;
        _x = _shelfHeight = 0;
    }
    if (_shelfTop + height > HEIGHT) {
        _batch.SendNow();
        _glyphs.clear();
        _outlines.clear();
        _x = _shelfTop = _shelfHeight = 0;
    }
}

}  // namespace platform
