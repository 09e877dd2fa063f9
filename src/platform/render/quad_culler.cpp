#include "platform/render/quad_culler.h"

#include <algorithm>
#include <array>
#include <glm/common.hpp>

namespace platform {
namespace {

constexpr size_t CORNERS = 4;

Rect BoxOf(const QuadCorner* corners) {
    Rect box{corners[0].position, corners[0].position};
    for (const size_t corner : {1, 2, 3}) {
        box = {glm::min(box.min, corners[corner].position), glm::max(box.max, corners[corner].position)};
    }
    return box;
}

// A banded quad as it lies in the window, with what is drawn over it.
class BandedQuad {
public:
    BandedQuad(const QuadCorner* corners, std::span<const ShapeEdge> edges, const CoverMask& mask, Rect clip)
        : _corners{corners[0], corners[1], corners[2], corners[3]},
          _edges(edges),
          _mask(mask),
          _clip(clip),
          _across(_corners[1].position - _corners[0].position),
          _up(_corners[3].position - _corners[0].position),
          _isUpright(_across.y == 0 && _up.x == 0) {}

    size_t Bands() const { return _edges.size() - 1; }

    // From one band towards another, which is not tried, the nearest band that may show, or that other one. The first
    // band is tried alone, since an end mostly shows or is mostly hidden; then two bands at a time, and one of the two
    // alone where the two may show, so that a hidden piece takes about half the tests. A band whose neighbour shows may
    // be kept when it is hidden itself.
    size_t NearestInSight(size_t from, size_t to) const {
        const bool isUp = from < to;
        if (MayShow(from, 1, isUp)) return from;
        for (size_t band = Toward(from, 1, isUp); band != to;) {
            const size_t count = std::min<size_t>(2, isUp ? to - band : band - to);
            if (MayShow(band, count, isUp)) return count == 2 && !MayShow(band, 1, isUp) ? Toward(band, 1, isUp) : band;
            band = Toward(band, count, isUp);
        }
        return to;
    }

    // Within the unit square: the shares of the quad's sides that hold the bands from `first` to before `end`.
    Rect SharesOf(size_t first, size_t end) const {
        Rect shares{{1, _edges[first].y}, {0, _edges[end].y}};
        for (size_t edge = first; edge <= end; ++edge) {
            shares.min.x = std::min(shares.min.x, _edges[edge].left);
            shares.max.x = std::max(shares.max.x, _edges[edge].right);
        }
        return Intersect(shares, {{0, 0}, {1, 1}});
    }

    // Cuts the quad down to these shares of its sides.
    void CutTo(Rect shares, QuadCorner* corners) const {
        corners[0] = CornerAt(shares.min);
        corners[1] = CornerAt({shares.max.x, shares.min.y});
        corners[2] = CornerAt(shares.max);
        corners[3] = CornerAt({shares.min.x, shares.max.y});
    }

private:
    static size_t Toward(size_t band, size_t by, bool isUp) { return isUp ? band + by : band - by; }

    // The `count` bands from `band` on, upwards or downwards.
    bool MayShow(size_t band, size_t count, bool isUp) const {
        return isUp ? IsInSight(band, band + count) : IsInSight(band + 1 - count, band + 1);
    }

    // Whether the bands from `first` to before `end` may show: they are hidden when what holds them all is.
    bool IsInSight(size_t first, size_t end) const {
        return !_mask.Hides(_isUpright ? UprightBox(first, end) : TurnedBox(first, end), _clip);
    }

    // Most pieces stand upright, where the box round bands is that of their widest edges' ends, as exact.
    Rect UprightBox(size_t first, size_t end) const {
        float left = _edges[first].left;
        float right = _edges[first].right;
        for (size_t edge = first + 1; edge <= end; ++edge) {
            left = std::min(left, _edges[edge].left);
            right = std::max(right, _edges[edge].right);
        }
        const Vec2 origin = _corners[0].position;
        const Vec2 low(origin.x + _across.x * left, origin.y + _up.y * _edges[first].y);
        const Vec2 high(origin.x + _across.x * right, origin.y + _up.y * _edges[end].y);
        return {glm::min(low, high), glm::max(low, high)};
    }

    Rect TurnedBox(size_t first, size_t end) const {
        const auto at = [&](float x, float y) { return _corners[0].position + _across * x + _up * y; };
        Rect box{at(_edges[first].left, _edges[first].y), at(_edges[first].left, _edges[first].y)};
        for (size_t edge = first; edge <= end; ++edge) {
            for (const float x : {_edges[edge].left, _edges[edge].right}) {
                const Vec2 point = at(x, _edges[edge].y);
                box = {glm::min(box.min, point), glm::max(box.max, point)};
            }
        }
        return box;
    }

    // What the parallelogram shows at these shares of its sides, as exact where a share is 0 or 1 as the corner itself.
    QuadCorner CornerAt(Vec2 share) const {
        const auto mix = [&](Vec2 QuadCorner::* field) {
            const auto bottom = glm::mix(_corners[0].*field, _corners[1].*field, share.x);
            const auto top = glm::mix(_corners[3].*field, _corners[2].*field, share.x);
            return glm::mix(bottom, top, share.y);
        };
        return {mix(&QuadCorner::position), mix(&QuadCorner::uv), _corners[0].color};
    }

    std::array<QuadCorner, CORNERS> _corners;
    std::span<const ShapeEdge> _edges;
    const CoverMask& _mask;
    Rect _clip;
    Vec2 _across;
    Vec2 _up;
    bool _isUpright;
};

// Gives whether the quad is hidden; else cuts it down to the bands in sight.
bool CutToSight(QuadCorner* corners, std::span<const ShapeEdge> edges, const CoverMask& mask, Rect clip) {
    const BandedQuad banded(corners, edges, mask, clip);
    const size_t bands = banded.Bands();
    const size_t first = banded.NearestInSight(0, bands);
    if (first == bands) return true;
    const size_t end = (bands - 1 > first ? banded.NearestInSight(bands - 1, first) : first) + 1;
    const Rect shares = banded.SharesOf(first, end);
    if (shares != Rect{{0, 0}, {1, 1}}) banded.CutTo(shares, corners);
    return false;
}

}  // namespace

void QuadCuller::BeginFrame(glm::ivec2 pixels) {
    _pixels = pixels;
    _covers.clear();
    _bandings.clear();
    _clips.assign(1, {0, {{}, pixels}});
}

void QuadCuller::SetClip(size_t quad, Rect clip) {
    if (_clips.back().clip == clip) return;
    if (_clips.back().quad == quad) {
        _clips.back().clip = clip;
    } else {
        _clips.push_back({quad, clip});
    }
}

void QuadCuller::Cover(size_t quad, const Quad& cover) { _covers.push_back({quad, cover, _clips.back().clip}); }

void QuadCuller::Band(size_t quad, std::span<const ShapeEdge> edges) {
    // A piece of one band is never cut down: it is tested as any other quad.
    if (edges.size() > 2) _bandings.push_back({quad, edges});
}

void QuadCuller::Cull(std::span<QuadCorner> corners, size_t first, std::vector<bool>& isHidden) {
    _mask.Reset(_pixels);
    const size_t quads = corners.size() / CORNERS;
    isHidden.assign(quads, false);
    // From the front back, each quad is tested against what is drawn over it.
    auto cover = _covers.rbegin();
    auto banding = _bandings.rbegin();
    auto clip = _clips.rbegin();
    for (size_t quad = quads; quad-- > first;) {
        for (; cover != _covers.rend() && cover->quad > quad; ++cover) _mask.Cover(cover->cover, cover->clip);
        while (clip->quad > quad) ++clip;
        while (banding != _bandings.rend() && banding->quad > quad) ++banding;
        QuadCorner* at = &corners[quad * CORNERS];
        if (banding != _bandings.rend() && banding->quad == quad) {
            isHidden[quad] = CutToSight(at, banding->edges, _mask, clip->clip);
        } else {
            isHidden[quad] = _mask.Hides(BoxOf(at), clip->clip);
        }
    }
}

}  // namespace platform
