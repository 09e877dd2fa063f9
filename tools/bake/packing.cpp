/*
 * Fills pages one by one until no box is left. Each round tries the remaining boxes at several
 * page widths, keeps the cheapest try and passes what it left over to the next round. The loop
 * ends because a box no larger than `largestSide` finds room on an empty page, so every round
 * places at least one.
 */
#include "bake/packing.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <algorithm>

namespace bake {
namespace {

constexpr int WIDTHS_TRIED = 16;

struct Attempt {
    PackedPage page;
    std::vector<Box> leftOver;

    // Fewer boxes left over wins first; the area decides only between equals. With none left over,
    // 512 x 300 (153600) beats 1024 x 200 (204800).
    std::pair<size_t, int> Cost() const { return {leftOver.size(), page.width * page.height}; }
};

Attempt TryPage(const std::vector<Box>& boxes, int width, int height) {
    std::vector<stbrp_rect> rects;
    for (const Box& box : boxes) rects.push_back({.w = box.width, .h = box.height});
    // One node per pixel of width spares the packer from rounding widths up.
    std::vector<stbrp_node> nodes(width);
    stbrp_context context;
    stbrp_init_target(&context, width, height, nodes.data(), width);
    stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()));

    Attempt attempt;
    for (size_t i = 0; i < boxes.size(); ++i) {
        const stbrp_rect& rect = rects[i];
        if (!rect.was_packed) {
            attempt.leftOver.push_back(boxes[i]);
            continue;
        }
        attempt.page.boxes.push_back({boxes[i].id, rect.w, rect.h, rect.x, rect.y});
        attempt.page.width = std::max(attempt.page.width, rect.x + rect.w);
        attempt.page.height = std::max(attempt.page.height, rect.y + rect.h);
    }
    return attempt;
}

}  // namespace

std::vector<PackedPage> Pack(std::vector<Box> boxes, int largestSide) {
    std::vector<PackedPage> pages;
    while (!boxes.empty()) {
        Attempt best = TryPage(boxes, largestSide, largestSide);
        for (int step = 1; step < WIDTHS_TRIED; ++step) {
            // A side of 2048 gives widths of 128, 256 and so on up to 1920; on a tie the earlier
            // try stays.
            Attempt narrower = TryPage(boxes, largestSide * step / WIDTHS_TRIED, largestSide);
            if (narrower.Cost() < best.Cost()) best = std::move(narrower);
        }
        pages.push_back(std::move(best.page));
        boxes = std::move(best.leftOver);
    }
    return pages;
}

}  // namespace bake
