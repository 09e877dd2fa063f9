#include "bake/bitmap.h"

#include <librsvg/rsvg.h>
#include <png.h>

#include <algorithm>
#include <bit>
#include <memory>
#include <stdexcept>

namespace bake {
namespace {

// A total of premultiplied pixels.
struct Sum {
    int r = 0;
    int g = 0;
    int b = 0;
    int a = 0;

    void Add(Pixel pixel) { *this = {r + pixel.r, g + pixel.g, b + pixel.b, a + pixel.a}; }

    Pixel StraightColor(uint8_t alpha) const {
        if (a == 0) return {};
        const auto channel = [this](int total) {
            return static_cast<uint8_t>(std::min(255, (total * 255 + a / 2) / a));
        };
        return {channel(r), channel(g), channel(b), alpha};
    }
};

// Of the square that reaches this far from a pixel.
Sum SumAround(const Bitmap& bitmap, int centerX, int centerY, int reach) {
    Sum sum;
    for (int y = std::max(centerY - reach, 0); y <= std::min(centerY + reach, bitmap.height - 1); ++y) {
        for (int x = std::max(centerX - reach, 0); x <= std::min(centerX + reach, bitmap.width - 1); ++x) {
            sum.Add(bitmap.At(x, y));
        }
    }
    return sum;
}

[[noreturn]] void Throw(GError* error) {
    const std::string message = error->message;
    g_error_free(error);
    throw std::runtime_error(message);
}

}  // namespace

Bitmap RenderSvg(const std::string& document, int width, int height) {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> svg(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error),
        g_object_unref);
    if (!svg) Throw(error);

    Bitmap bitmap{width, height};
    cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<uint8_t*>(bitmap.pixels.data()),
                                                                   CAIRO_FORMAT_ARGB32, width, height, width * 4);
    cairo_t* context = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    const bool drawn = rsvg_handle_render_document(svg.get(), context, &viewport, &error);
    cairo_destroy(context);
    cairo_surface_destroy(surface);
    if (!drawn) Throw(error);

    static_assert(std::endian::native == std::endian::little, "cairo's bytes are taken for blue, green, red, alpha");
    for (Pixel& pixel : bitmap.pixels) std::swap(pixel.r, pixel.b);
    return bitmap;
}

bool IsOpaque(const Bitmap& bitmap) {
    return std::ranges::all_of(bitmap.pixels, [](Pixel pixel) { return pixel.a == 255; });
}

Bitmap Halve(const Bitmap& bitmap) {
    const auto average = [](int total) { return static_cast<uint8_t>((total + 2) / 4); };
    Bitmap half{bitmap.width / 2, bitmap.height / 2};
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            Sum sum;
            for (int i = 0; i < 4; ++i) sum.Add(bitmap.At(2 * x + i % 2, 2 * y + i / 2));
            half.At(x, y) = {average(sum.r), average(sum.g), average(sum.b), average(sum.a)};
        }
    }
    return half;
}

Bitmap Straighten(const Bitmap& bitmap) {
    Bitmap straight = bitmap;
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            const uint8_t alpha = bitmap.At(x, y).a;
            if (alpha < 255) straight.At(x, y) = SumAround(bitmap, x, y, alpha == 0 ? 1 : 0).StraightColor(alpha);
        }
    }
    return straight;
}

void Paste(const Bitmap& picture, Bitmap& page, int left, int top, int margin) {
    for (int y = -margin; y < picture.height + margin; ++y) {
        const int row = std::clamp(y, 0, picture.height - 1);
        for (int x = -margin; x < picture.width + margin; ++x) {
            page.At(left + x, top + y) = picture.At(std::clamp(x, 0, picture.width - 1), row);
        }
    }
}

std::string EncodePng(const Bitmap& bitmap) {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(bitmap.width),
                    .height = static_cast<png_uint_32>(bitmap.height),
                    .format = PNG_FORMAT_RGBA,
                    .flags = PNG_IMAGE_FLAG_FAST};  // unfiltered rows, which are also the quickest to load
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    const auto buffer = std::make_unique_for_overwrite<char[]>(size);
    if (!png_image_write_to_memory(&image, buffer.get(), &size, 0, bitmap.pixels.data(), 0, nullptr)) {
        throw std::runtime_error(image.message);
    }
    return {buffer.get(), size};
}

}  // namespace bake
