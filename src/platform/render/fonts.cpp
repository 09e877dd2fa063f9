/*
 * Measures glyphs and turns them into coverage bitmaps with FreeType, from a main font and a
 * fallback. Measuring works in unscaled font units, so it doesn't depend on the pixel size that
 * Rasterize last set on the same faces. Each load overwrites its face's one glyph slot, so results
 * are copied out before the next.
 */
#include "platform/render/fonts.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>

#include <unordered_map>

#include "platform/storage/files.h"

namespace platform {
namespace {

// The heaviest cut of the typeface is still thin beside the art's outlines. This share of the size is added to a
// stroke.
constexpr float EXTRA_WEIGHT = 0.028f;
constexpr float STEPS_PER_PIXEL = 64;

// In shares of the font size; all zero for a glyph that can't be read.
struct Metrics {
    float advance = 0;
    float height = 0;
};

Metrics Measure(FT_Face face, char32_t character) {
    // Unscaled metrics come in font units: an advance of 500 in an em of 1000 gives 0.5.
    if (FT_Load_Char(face, character, FT_LOAD_NO_SCALE)) return {};
    const float em = face->units_per_EM;
    return {static_cast<float>(face->glyph->metrics.horiAdvance) / em,
            static_cast<float>(face->glyph->metrics.height) / em};
}

}  // namespace

struct Fonts::Faces {
    FT_Library library = nullptr;  // owns the faces
    FT_Face main = nullptr;
    FT_Face fallback = nullptr;
    float capHeight = 0;
    std::unordered_map<char32_t, float> advances;

    ~Faces() { FT_Done_FreeType(library); }

    FT_Face Open(const std::filesystem::path& file) const {
        FT_Face face = nullptr;
        if (FT_New_Face(library, file.c_str(), 0, &face)) throw FileError(file, "the font is missing or damaged");
        return face;
    }

    // The main font lists some characters for which it has only a blank.
    FT_Face For(char32_t character) const {
        // Index 0 means that the font lacks the character, and a height of 0 that its glyph is
        // blank. A space is rightly blank, so it stays with the main font.
        const bool drawn = FT_Get_Char_Index(main, character) && Measure(main, character).height > 0;
        return drawn || character == ' ' ? main : fallback;
    }
};

Fonts::Fonts(const std::filesystem::path& baked) : _faces(std::make_unique<Faces>()) {
    // If anything here throws, _faces is still destroyed, and releases the library with the faces
    // opened so far.
    if (FT_Init_FreeType(&_faces->library)) throw std::runtime_error("cannot start the font renderer");
    _faces->main = _faces->Open(baked / "fonts/main.ttf");
    _faces->fallback = _faces->Open(baked / "fonts/fallback.ttf");
    _faces->capHeight = Measure(_faces->main, 'H').height + EXTRA_WEIGHT;
}

Fonts::~Fonts() = default;

float Fonts::Advance(char32_t character) {
    const auto [entry, isNew] = _faces->advances.try_emplace(character);
    // Measured once for each character; one that can't be read keeps just the extra weight.
    if (isNew) entry->second = Measure(_faces->For(character), character).advance + EXTRA_WEIGHT;
    return entry->second;
}

float Fonts::CapHeight() const { return _faces->capHeight; }

GlyphShape Fonts::Rasterize(char32_t character, int pixelSize) {
    FT_Face face = _faces->For(character);
    if (FT_Set_Pixel_Sizes(face, 0, pixelSize)) return {};
    if (FT_Load_Char(face, character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)) return {};
    if (face == _faces->main) {
        // Scaled outlines are in 64ths of a pixel: at 100 pixels this is 179.2, cut to 179, or
        // about 2.8 pixels. It must be applied between loading and rendering.
        const float extra = EXTRA_WEIGHT * static_cast<float>(pixelSize) * STEPS_PER_PIXEL;
        FT_Outline_Embolden(&face->glyph->outline, static_cast<FT_Pos>(extra));
    }
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL)) return {};

    const FT_Bitmap& bitmap = face->glyph->bitmap;
    GlyphShape shape{.left = face->glyph->bitmap_left,
                     .top = face->glyph->bitmap_top,
                     .width = static_cast<int>(bitmap.width),
                     .height = static_cast<int>(bitmap.rows)};
    for (int y = 0; y < shape.height; ++y) {
        // Rows lie pitch bytes apart, which may be more than the width, so each is copied on its
        // own.
        const uint8_t* row = bitmap.buffer + static_cast<ptrdiff_t>(y) * bitmap.pitch;
        shape.coverage.insert(shape.coverage.end(), row, row + shape.width);
    }
    return shape;
}

}  // namespace platform
