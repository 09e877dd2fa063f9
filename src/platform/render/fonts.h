#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/core/singleton.h"

namespace platform {

// How much of each pixel a glyph covers, row by row from the top.
struct GlyphShape {
    int left = 0;  // from the pen to the first column
    int top = 0;   // from the baseline up to the first row
    int width = 0;
    int height = 0;
    std::vector<uint8_t> coverage;
};

// The game's typeface, and a fallback for the characters that it lacks. It needs no window.
class Fonts : public Singleton<Fonts> {
public:
    // Throws FileError when a font is missing or damaged.
    explicit Fonts(const std::filesystem::path& baked);
    ~Fonts();

    // Both are shares of the font size, and so the same on every screen.
    float Advance(char32_t character);
    float CapHeight() const;

    GlyphShape Rasterize(char32_t character, int pixelSize);

private:
    struct Faces;
    std::unique_ptr<Faces> _faces;
};

}  // namespace platform
