#include "bake/atlas.h"

#include <fmt/core.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "bake/packing.h"
#include "bake/shape.h"

namespace bake {
namespace {

constexpr int LEVELS = 3;
// One pixel of the smallest level. Sizes and places are multiples of it, so all levels share their coordinates.
constexpr int GRID = 1 << (LEVELS - 1);
constexpr int MARGIN = GRID;
constexpr int LARGEST_PAGE = 4096;
// An opaque picture this large gets a page of its own, which the game draws without blending.
constexpr int BACKDROP_PIXELS = 512 * 512;

int PixelsFor(double units, double density) { return static_cast<int>(std::ceil(units * density / GRID)) * GRID; }

bool IsBackdrop(const Bitmap& picture) { return picture.pixels.size() >= BACKDROP_PIXELS && IsOpaque(picture); }

std::vector<PackedPage> LayOutPages(const std::vector<Bitmap>& pictures) {
    std::vector<PackedPage> pages;
    std::vector<Box> shared;
    for (size_t i = 0; i < pictures.size(); ++i) {
        const Box box{i, pictures[i].width + 2 * MARGIN, pictures[i].height + 2 * MARGIN};
        if (IsBackdrop(pictures[i])) {
            pages.push_back({box.width, box.height, {box}});
        } else {
            shared.push_back(box);
        }
    }
    for (PackedPage& page : Pack(shared, LARGEST_PAGE)) pages.push_back(std::move(page));
    return pages;
}

// The runs of bands that the sprite is drawn in, each by its edges, all from its bottom up, in shares of its width and
// height.
nlohmann::json ShapeOf(const Bitmap& picture) {
    nlohmann::json shape = nlohmann::json::array();
    const std::vector<ShapePiece> pieces = TrimmedShape(picture, GRID);
    for (auto piece = pieces.rbegin(); piece != pieces.rend(); ++piece) {
        nlohmann::json& edges = shape.emplace_back(nlohmann::json::array());
        for (auto edge = piece->rbegin(); edge != piece->rend(); ++edge) {
            const auto share = [](int pixels, int whole) { return static_cast<double>(pixels) / whole; };
            edges.push_back({1 - share(edge->y, picture.height), share(edge->left, picture.width),
                             share(edge->right, picture.width)});
        }
    }
    return shape;
}

nlohmann::json Describe(const Drawing& drawing, const Box& box, const Bitmap& picture) {
    nlohmann::json sprite{
        {"name", drawing.name},
        {"viewBox", drawing.viewBox},
        {"density", drawing.density},
        {"pixels", {box.x + MARGIN, box.y + MARGIN, box.width - 2 * MARGIN, box.height - 2 * MARGIN}}};
    if (drawing.slice) {
        sprite["slice"] = *drawing.slice;
        const auto [left, top, right, bottom] = *drawing.slice;
        const double across = picture.width / drawing.Width();
        const double down = picture.height / drawing.Height();
        const auto pixels = [](double units, double scale) { return static_cast<int>(std::lround(units * scale)); };
        const PixelBox middle{pixels(left, across), pixels(top, down), picture.width - pixels(right, across),
                              picture.height - pixels(bottom, down)};
        if (IsSolid(picture, middle, GRID)) sprite["solidMiddle"] = true;
    }
    // A nine-slice is stretched piece by piece, and a backdrop is drawn opaque.
    if (!drawing.slice && !IsBackdrop(picture)) {
        if (auto shape = ShapeOf(picture); !shape.empty()) sprite["shape"] = std::move(shape);
        for (const PixelBox& part : SolidParts(picture, GRID)) {
            const double width = picture.width;
            const double height = picture.height;
            sprite["solid"].push_back(
                {part.left / width, 1 - part.bottom / height, part.right / width, 1 - part.top / height});
        }
    }
    return sprite;
}

Bitmap Compose(const PackedPage& page, const std::vector<Bitmap>& pictures, int level) {
    Bitmap bitmap{page.width >> level, page.height >> level};
    for (const Box& box : page.boxes) {
        Bitmap picture = pictures[box.id];
        for (int i = 0; i < level; ++i) picture = Halve(picture);
        Paste(Straighten(picture), bitmap, (box.x + MARGIN) >> level, (box.y + MARGIN) >> level, MARGIN >> level);
    }
    return bitmap;
}

}  // namespace

Outputs BakeAtlas(const std::string& name, const std::vector<Drawing>& drawings) {
    std::vector<Bitmap> pictures;
    for (const Drawing& drawing : drawings) {
        pictures.push_back(
            drawing.Render(PixelsFor(drawing.Width(), drawing.density), PixelsFor(drawing.Height(), drawing.density)));
    }

    Outputs outputs;
    nlohmann::json index;
    for (const PackedPage& page : LayOutPages(pictures)) {
        const std::string pageName = fmt::format("{}.{}", name, index.size());
        for (int level = 0; level < LEVELS; ++level) {
            outputs[fmt::format("atlases/{}.{}.png", pageName, level)] = EncodePng(Compose(page, pictures, level));
        }
        nlohmann::json sprites;
        for (const Box& box : page.boxes) sprites.push_back(Describe(drawings[box.id], box, pictures[box.id]));
        index.push_back({{"name", pageName},
                         {"width", page.width},
                         {"height", page.height},
                         {"opaque", IsBackdrop(pictures[page.boxes.front().id])},
                         {"sprites", sprites}});
    }
    outputs[fmt::format("atlases/{}.json", name)] = index.dump();
    return outputs;
}

}  // namespace bake
