#include "platform/render/glyph_atlas.h"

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

// Stamps a soft disc on every covered pixel, which rounds the corners. The result has a clear border, so that
// filtering never reaches a neighbour in the atlas.
GlyphShape Grow(const GlyphShape& shape, float radius) {
    const int reach = static_cast<int>(std::ceil(radius));
    const int margin = reach + 1;
    GlyphShape grown{shape.left - margin, shape.top + margin, shape.width + 2 * margin, shape.height + 2 * margin};
    grown.coverage.resize(static_cast<size_t>(grown.width) * grown.height);

    struct Dot {
        int offset;
        int gain;  // the further inside the disc, the more a faint pixel counts
    };
    std::vector<Dot> disc;
    for (int y = -reach; y <= reach; ++y) {
        for (int x = -reach; x <= reach; ++x) {
            const auto gain = static_cast<int>(255 * (radius - std::hypot(x, y)));
            if (gain > -255) disc.push_back({y * grown.width + x, gain});
        }
    }
    for (int y = 0; y < shape.height; ++y) {
        for (int x = 0; x < shape.width; ++x) {
            const int covered = shape.coverage[y * shape.width + x];
            if (covered == 0) continue;
            uint8_t* center = &grown.coverage[(y + margin) * grown.width + x + margin];
            for (const Dot dot : disc)
                center[dot.offset] = std::clamp<int>(covered + dot.gain, center[dot.offset], 255);
        }
    }
    return grown;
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
    const float steps = std::round(std::clamp(outline, 0.0f, LARGEST_OUTLINE) * OUTLINES_PER_PIXEL);
    const uint64_t key = uint64_t{character} << 32 | pixelSize << 16 | static_cast<int>(steps);
    if (const auto found = _glyphs.find(key); found != _glyphs.end()) return found->second;
    const Glyph glyph = Store(Grow(Fonts::Instance().Rasterize(character, pixelSize), steps / OUTLINES_PER_PIXEL));
    return _glyphs[key] = glyph;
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
        _x = _shelfTop = _shelfHeight = 0;
    }
}

}  // namespace platform
