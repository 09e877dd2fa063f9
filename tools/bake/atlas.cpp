#include "bake/atlas.h"

#include <fmt/core.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "bake/packing.h"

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

nlohmann::json Describe(const Drawing& drawing, const Box& box) {
    nlohmann::json sprite{
        {"name", drawing.name},
        {"viewBox", drawing.viewBox},
        {"density", drawing.density},
        {"pixels", {box.x + MARGIN, box.y + MARGIN, box.width - 2 * MARGIN, box.height - 2 * MARGIN}}};
    if (drawing.slice) sprite["slice"] = *drawing.slice;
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
        for (const Box& box : page.boxes) sprites.push_back(Describe(drawings[box.id], box));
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
