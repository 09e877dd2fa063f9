#pragma once

#include <cstddef>
#include <glm/vec2.hpp>
#include <span>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/render/cover_mask.h"
#include "platform/render/quad.h"
#include "platform/render/shape_edge.h"

namespace platform {

// Leaves out of a frame what the opaque things drawn over it hide. A quad that they cover whole goes; a banded quad,
// which shows something only between neighbouring edges, is cut down to the bands from the first to the last that
// they leave in sight. Quads are counted in the order of drawing from the frame's first, and what is told of one
// holds until the frame ends.
class QuadCuller {
public:
    // Forgets the frame before. Until a clip is set, quads are drawn anywhere in the window.
    void BeginFrame(glm::ivec2 pixels);
    // In whole pixels: the quads from this one on are drawn within the clip, until the next one is set.
    void SetClip(size_t quad, Rect clip);
    // Something opaque fills the convex quad, as far as the current clip lets it, over every quad before this one.
    void Cover(size_t quad, const Quad& cover);
    // The quad shows something only between neighbouring edges, which lie in shares of its sides from its first
    // corner, the second side's from the bottom up. The edges are read where they lie, so they must last as long.
    void Band(size_t quad, std::span<const ShapeEdge> edges);

    // Whether anything covers the quads from this one on.
    bool MayHide(size_t first) const { return !_covers.empty() && _covers.back().quad > first; }
    // Of the quads from `first` on, each of four corners from the frame's first: marks in `isHidden`, one a quad,
    // those that are left out, and cuts the banded ones that show down in place, their uvs alike.
    void Cull(std::span<QuadCorner> corners, size_t first, std::vector<bool>& isHidden);

private:
    struct Covering {
        size_t quad;  // it hides the quads before this one
        Quad cover;
        Rect clip;
    };
    struct Banding {
        size_t quad;
        std::span<const ShapeEdge> edges;
    };
    struct Clipping {
        size_t quad;  // the first that it holds
        Rect clip;
    };

    glm::ivec2 _pixels{};
    std::vector<Covering> _covers;
    std::vector<Banding> _bandings;
    std::vector<Clipping> _clips;
    CoverMask _mask;
};

}  // namespace platform
