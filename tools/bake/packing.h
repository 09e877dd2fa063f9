#pragma once

#include <cstddef>
#include <vector>

namespace bake {

struct Box {
    size_t id = 0;
    int width = 0;
    int height = 0;
    int x = 0;
    int y = 0;
};

struct PackedPage {
    int width = 0;
    int height = 0;
    std::vector<Box> boxes;
};

// Places the boxes on few and small pages. No box may be larger than `largestSide`.
std::vector<PackedPage> Pack(std::vector<Box> boxes, int largestSide);

}  // namespace bake
