#include "platform/render/quad_batch.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {
namespace {

uint8_t ToByte(float channel) { return static_cast<uint8_t>(std::lrint(std::clamp(channel, 0.0f, 1.0f) * 255)); }

SDL_BlendMode ToSdl(Blend blend) {
    if (blend == Blend::None) return SDL_BLENDMODE_NONE;
    return blend == Blend::Add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

SDL_Rect ToSdl(Rect rect) {
    const glm::ivec2 corner(rect.min);
    const glm::ivec2 size(rect.Size());
    return {corner.x, corner.y, size.x, size.y};
}

}  // namespace

void QuadBatch::BeginFrame(glm::ivec2 pixels, Color background) {
    _frame.pixels = pixels;
    _frame.background = background;
    _frame.runs.clear();
    _frame.vertices.clear();
    _clip = {{}, pixels};
    _covers.clear();
    _bandings.clear();
    _sent = 0;
    _hasCleared = false;
    _wasSentEarly = false;
}

void QuadBatch::Add(SDL_Texture* texture, Blend blend, const Quad& quad, Rect uv, Color color) {
    Add(texture, blend, quad, {uv.min, {uv.max.x, uv.min.y}, uv.max, {uv.min.x, uv.max.y}}, color);
}

void QuadBatch::Add(SDL_Texture* texture, Blend blend, const Quad& quad, const Quad& uvs, Color color) {
    const bool isSameRun = _frame.runs.size() > _sent && _frame.runs.back().texture == texture &&
                           _frame.runs.back().blend == blend && _frame.runs.back().clip == _clip;
    if (!isSameRun) _frame.runs.push_back({texture, blend, _clip, _frame.vertices.size()});

    // Most quads of a frame share their colour with the one before.
    if (color != _lastColor) {
        _lastColor = color;
        _lastBytes = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    }
    // Written in place, all at once: corners made aside and copied in would be read back before their writes were
    // done, which stalls, and an addition each takes three times as long.
    const size_t first = _frame.vertices.size();
    _frame.vertices.resize(first + CORNERS);
    Vertex* vertices = &_frame.vertices[first];
    for (size_t corner = 0; corner < CORNERS; ++corner) vertices[corner] = {quad[corner], uvs[corner], _lastBytes};
    _frame.runs.back().end = _frame.vertices.size();
}

void QuadBatch::Add(SDL_Texture* texture, Blend blend, const Quad& quad, Rect uv, Color color,
                    std::span<const ShapeEdge> edges) {
    // A piece of one band is never cut down: it is tested as any other quad.
    if (edges.size() > 2) {
        Banding& banding = _bandings.emplace_back();
        banding.vertex = _frame.vertices.size();
        banding.edges = edges;
    }
    Add(texture, blend, quad, uv, color);
}

void QuadBatch::Cover(const Quad& quad) { _covers.push_back({_frame.vertices.size(), quad, _clip}); }

void QuadBatch::SendNow() {
    SendRest();
    _wasSentEarly = true;
    // The texture is about to change under the frame on screen.
    _isShownComparable = false;
}

bool QuadBatch::EndFrame(bool mustSend) {
    DropHidden();
    _drawCalls = static_cast<int>(_frame.runs.size());
    if (!_hasCleared && !mustSend && _isShownComparable && _frame == _shown) return false;
    SendRest();
    // What this frame showed before its texture changed would not be shown again by the same quads.
    _isShownComparable = !_wasSentEarly;
    std::swap(_frame, _shown);
    return true;
}

bool QuadBatch::CutToSight(size_t firstVertex, const Banding& banding, Rect clip) {
    Vertex* vertices = &_frame.vertices[firstVertex];
    const std::array corners{vertices[0], vertices[1], vertices[2], vertices[3]};
    const Vec2 across = corners[1].position - corners[0].position;
    const Vec2 up = corners[3].position - corners[0].position;
    const std::span<const ShapeEdge> edges = banding.edges;
    // Most pieces stand upright, where the box round bands is that of their widest edges' ends, as exact.
    const bool isUpright = across.y == 0 && up.x == 0;
    // Whether the bands from `first` to before `end` may show: they are hidden when what holds them all is.
    const auto isInSight = [&](size_t first, size_t end) {
        const Vec2 origin = corners[0].position;
        if (isUpright) {
            float left = edges[first].left;
            float right = edges[first].right;
            for (size_t edge = first + 1; edge <= end; ++edge) {
                left = std::min(left, edges[edge].left);
                right = std::max(right, edges[edge].right);
            }
            const Vec2 low(origin.x + across.x * left, origin.y + up.y * edges[first].y);
            const Vec2 high(origin.x + across.x * right, origin.y + up.y * edges[end].y);
            return !_mask.Hides(Rect{glm::min(low, high), glm::max(low, high)}, clip);
        }
        const auto at = [&](float x, float y) { return origin + across * x + up * y; };
        Rect box{at(edges[first].left, edges[first].y), at(edges[first].left, edges[first].y)};
        for (size_t edge = first; edge <= end; ++edge) {
            for (const float x : {edges[edge].left, edges[edge].right}) {
                const Vec2 point = at(x, edges[edge].y);
                box = {glm::min(box.min, point), glm::max(box.max, point)};
            }
        }
        return !_mask.Hides(box, clip);
    };
    // From one band towards another, which is not tried, the nearest band that may show, or that other one. The first
    // band is tried alone, since an end mostly shows or is mostly hidden; then two bands at a time, and one of the two
    // alone where the two may show, so that a hidden piece takes about half the tests. A band whose neighbour shows may
    // be kept when it is hidden itself.
    const auto nearestInSight = [&](size_t from, size_t to) {
        const bool isUp = from < to;
        const auto toward = [&](size_t band, size_t by) { return isUp ? band + by : band - by; };
        // The `count` bands from `band` on, towards `to`.
        const auto mayShow = [&](size_t band, size_t count) {
            return isUp ? isInSight(band, band + count) : isInSight(band + 1 - count, band + 1);
        };
        if (mayShow(from, 1)) return from;
        for (size_t band = toward(from, 1); band != to;) {
            const size_t count = std::min<size_t>(2, isUp ? to - band : band - to);
            if (mayShow(band, count)) return count == 2 && !mayShow(band, 1) ? toward(band, 1) : band;
            band = toward(band, count);
        }
        return to;
    };
    const size_t bands = edges.size() - 1;
    const size_t first = nearestInSight(0, bands);
    if (first == bands) return true;
    const size_t end = (bands - 1 > first ? nearestInSight(bands - 1, first) : first) + 1;
    Rect shares{{1, edges[first].y}, {0, edges[end].y}};
    for (size_t edge = first; edge <= end; ++edge) {
        shares.min.x = std::min(shares.min.x, edges[edge].left);
        shares.max.x = std::max(shares.max.x, edges[edge].right);
    }
    shares = Intersect(shares, {{0, 0}, {1, 1}});
    if (shares == Rect{{0, 0}, {1, 1}}) return false;

    // The corners that the parallelogram shows at these shares, as exact where a share is 0 or 1 as the corner itself.
    const auto cornerAt = [&](Vec2 share) {
        const auto mix = [&](Vec2 Vertex::* field) {
            const auto bottom = glm::mix(corners[0].*field, corners[1].*field, share.x);
            const auto top = glm::mix(corners[3].*field, corners[2].*field, share.x);
            return glm::mix(bottom, top, share.y);
        };
        return Vertex{mix(&Vertex::position), mix(&Vertex::uv), corners[0].color};
    };
    vertices[0] = cornerAt(shares.min);
    vertices[1] = cornerAt({shares.max.x, shares.min.y});
    vertices[2] = cornerAt(shares.max);
    vertices[3] = cornerAt({shares.min.x, shares.max.y});
    return false;
}

void QuadBatch::DropHidden() {
    const size_t firstUnsent = _sent == 0 ? 0 : _frame.runs[_sent - 1].end;
    if (_covers.empty() || _covers.back().vertex <= firstUnsent) return;
    _mask.Reset(_frame.pixels);
    // From the front back, each quad is tested against what is drawn over it.
    std::vector<bool> isHidden(_frame.vertices.size() / CORNERS, false);
    auto cover = _covers.rbegin();
    auto banding = _bandings.rbegin();
    size_t run = _frame.runs.size();
    for (size_t quad = isHidden.size(); quad-- > firstUnsent / CORNERS;) {
        const size_t first = quad * CORNERS;
        for (; cover != _covers.rend() && cover->vertex > first; ++cover) _mask.Cover(cover->quad, cover->clip);
        while (run > 0 && (run == 1 ? 0 : _frame.runs[run - 2].end) > first) --run;
        const Rect& clip = _frame.runs[run - 1].clip;
        while (banding != _bandings.rend() && banding->vertex > first) ++banding;
        if (banding != _bandings.rend() && banding->vertex == first) {
            isHidden[quad] = CutToSight(first, *banding, clip);
            continue;
        }
        const auto& vertices = _frame.vertices;
        Rect box{vertices[first].position, vertices[first].position};
        for (const size_t corner : {1, 2, 3}) {
            box = {glm::min(box.min, vertices[first + corner].position),
                   glm::max(box.max, vertices[first + corner].position)};
        }
        isHidden[quad] = _mask.Hides(box, clip);
    }

    // What shows is moved up, run by run; a run left empty goes, and so does the seam between two that match.
    size_t kept = firstUnsent;
    size_t start = firstUnsent;
    std::vector<Run> runs(_frame.runs.begin(), _frame.runs.begin() + static_cast<std::ptrdiff_t>(_sent));
    for (size_t index = _sent; index < _frame.runs.size(); ++index) {
        Run next = _frame.runs[index];
        for (size_t vertex = start; vertex < next.end; vertex += CORNERS) {
            if (isHidden[vertex / CORNERS]) continue;
            std::copy_n(_frame.vertices.begin() + static_cast<std::ptrdiff_t>(vertex), CORNERS,
                        _frame.vertices.begin() + static_cast<std::ptrdiff_t>(kept));
            kept += CORNERS;
        }
        start = next.end;
        next.end = kept;
        const size_t begin = runs.empty() ? 0 : runs.back().end;
        if (next.end == begin) continue;
        const bool joins = runs.size() > _sent && runs.back().texture == next.texture &&
                           runs.back().blend == next.blend && runs.back().clip == next.clip;
        if (joins) {
            runs.back().end = next.end;
        } else {
            runs.push_back(next);
        }
    }
    _frame.vertices.resize(kept);
    _frame.runs = std::move(runs);
}

void QuadBatch::ExtendTriangles(std::vector<int>& indices, size_t quads) {
    for (size_t quad = indices.size() / TRIANGLES.size(); quad < quads; ++quad) {
        for (const int corner : TRIANGLES) indices.push_back(static_cast<int>(quad * CORNERS) + corner);
    }
}

void QuadBatch::SendRest() {
    if (!_hasCleared) {
        _hasCleared = true;
        const Color& background = _frame.background;
        SDL_SetRenderDrawColor(&_renderer, ToByte(background.r), ToByte(background.g), ToByte(background.b),
                               ToByte(background.a));
        SDL_RenderSetClipRect(&_renderer, nullptr);
        SDL_RenderClear(&_renderer);
    }
    constexpr int STRIDE = sizeof(Vertex);
    for (size_t index = _sent; index < _frame.runs.size(); ++index) {
        const Run& run = _frame.runs[index];
        const size_t start = index == 0 ? 0 : _frame.runs[index - 1].end;
        if (run.texture) {
            SDL_SetTextureBlendMode(run.texture, ToSdl(run.blend));
        } else {
            SDL_SetRenderDrawBlendMode(&_renderer, ToSdl(run.blend));
        }
        const SDL_Rect clip = ToSdl(run.clip);
        SDL_RenderSetClipRect(&_renderer, &clip);
        const size_t corners = run.end - start;
        ExtendTriangles(_indices, corners / CORNERS);
        const Vertex& first = _frame.vertices[start];
        SDL_RenderGeometryRaw(&_renderer, run.texture, &first.position.x, STRIDE,
                              reinterpret_cast<const SDL_Color*>(first.color.data()), STRIDE, &first.uv.x, STRIDE,
                              static_cast<int>(corners), _indices.data(),
                              static_cast<int>(corners / CORNERS * TRIANGLES.size()), sizeof(int));
    }
    _sent = _frame.runs.size();
}

}  // namespace platform
