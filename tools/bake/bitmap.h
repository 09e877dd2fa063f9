#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bake {

struct Pixel {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;
};

struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels = std::vector<Pixel>(static_cast<size_t>(width) * height);

    Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// Draws an SVG document, stretched to this size, with premultiplied alpha. Throws std::runtime_error.
Bitmap RenderSvg(const std::string& document, int width, int height);
bool IsOpaque(const Bitmap& bitmap);
// Averages each two by two premultiplied pixels.
Bitmap Halve(const Bitmap& bitmap);
// Turns premultiplied alpha into straight alpha. A clear pixel takes the colour of its neighbours, since filtering
// would otherwise draw a dark fringe round every shape.
Bitmap Straighten(const Bitmap& bitmap);
// Copies the picture to (left, top) and repeats its edge `margin` pixels outwards, for the filter to reach into.
void Paste(const Bitmap& picture, Bitmap& page, int left, int top, int margin);
std::string EncodePng(const Bitmap& bitmap);

}  // namespace bake
