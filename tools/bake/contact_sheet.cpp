#include "bake/contact_sheet.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "bake/packing.h"

namespace bake {
namespace {

constexpr int WIDTH = 1600;
constexpr int GAP = 12;
constexpr int LABEL_HEIGHT = 16;
constexpr int LABEL_WIDTH_PER_LETTER = 7;
constexpr double LARGEST_SIDE = 800;

// Rows of tiles, in the order of the sources.
PackedPage LayOutTiles(const std::vector<Drawing>& drawings) {
    PackedPage sheet{.width = WIDTH, .height = GAP};
    int x = GAP;
    int y = GAP;
    for (const Drawing& drawing : drawings) {
        const double scale = std::min(1.0, LARGEST_SIDE / std::max(drawing.Width(), drawing.Height()));
        const auto width = static_cast<int>(std::ceil(drawing.Width() * scale));
        const auto height = static_cast<int>(std::ceil(drawing.Height() * scale));
        const int room = GAP + std::max(width, LABEL_WIDTH_PER_LETTER * static_cast<int>(drawing.name.size()));
        if (x + room > WIDTH) {
            x = GAP;
            y = sheet.height;
        }
        sheet.boxes.push_back({sheet.boxes.size(), width, height, x, y});
        sheet.height = std::max(sheet.height, y + height + LABEL_HEIGHT + GAP);
        x += room;
    }
    return sheet;
}

Bitmap DrawTilesAndLabels(const PackedPage& sheet, const std::vector<Drawing>& drawings) {
    std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" font-family="DejaVu Sans" font-size="11">)"
                      R"(<rect width="100%" height="100%" fill="#C3D2BB"/>)";
    for (const Box& box : sheet.boxes) {
        svg += fmt::format(R"(<rect x="{0}" y="{1}" width="{2}" height="{3}" fill="#DFE8D8"/>)"
                           R"(<text x="{0}" y="{1}" dy="{4}">{5}</text>)",
                           box.x, box.y, box.width, box.height, box.height + LABEL_HEIGHT - 3, drawings[box.id].name);
    }
    return RenderSvg(svg + "</svg>", sheet.width, sheet.height);
}

void Overlay(const Bitmap& picture, Bitmap& sheet, const Box& box) {
    for (int y = 0; y < box.height; ++y) {
        for (int x = 0; x < box.width; ++x) {
            const Pixel over = picture.At(x, y);
            Pixel& under = sheet.At(box.x + x, box.y + y);
            for (const auto channel : {&Pixel::r, &Pixel::g, &Pixel::b}) {
                under.*channel = over.*channel + under.*channel * (255 - over.a) / 255;
            }
        }
    }
}

}  // namespace

Bitmap DrawContactSheet(const std::vector<Drawing>& drawings) {
    const PackedPage layout = LayOutTiles(drawings);
    Bitmap sheet = DrawTilesAndLabels(layout, drawings);
    for (const Box& box : layout.boxes) Overlay(drawings[box.id].Render(box.width, box.height), sheet, box);
    return sheet;
}

}  // namespace bake
