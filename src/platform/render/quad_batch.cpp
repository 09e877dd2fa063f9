/*
 * Gathers a frame's quads into runs that share texture, blending and clip, and sends each run to
 * SDL as one draw call. Between BeginFrame and EndFrame, quads, clips and covers arrive in drawing
 * order; the culler is told of each clip, band and cover along with the number of quads so far.
 * EndFrame removes hidden quads and sends nothing if the result equals the frame last shown.
 * SendNow may send the first part early, and _sent counts the runs that are already out and must
 * not change.
 */
#include "platform/render/quad_batch.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {
namespace {

// Clamps first, as a colour beyond 1 would not fit a byte, then rounds: 0.5 gives 128.
uint8_t ToByte(float channel) { return static_cast<uint8_t>(std::lrint(std::clamp(channel, 0.0f, 1.0f) * 255)); }

SDL_BlendMode ToSdl(Blend blend) {
    if (blend == Blend::None) return SDL_BLENDMODE_NONE;
    return blend == Blend::Add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

SDL_Rect ToSdl(Rect rect) {
    // Fractions are cut off, so a clip should already lie on whole pixels.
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
    _culler.BeginFrame(pixels);
    _sent = 0;
    _hasCleared = false;
    _wasSentEarly = false;
}

void QuadBatch::SetClip(Rect clip) {
    _clip = clip;
    _culler.SetClip(QuadsSoFar(), clip);
}

void QuadBatch::Add(SDL_Texture* texture, Blend blend, const Quad& quad, Rect uv, Color color) {
    // The texture's corners go round in the same order as the quad's, starting at min.
    Add(texture, blend, quad, {uv.min, {uv.max.x, uv.min.y}, uv.max, {uv.min.x, uv.max.y}}, color);
}

void QuadBatch::Add(SDL_Texture* texture, Blend blend, const Quad& quad, const Quad& uvs, Color color) {
    // A run that has been sent is never extended, because SendRest would pass over its new quads.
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
    // Before the quad is added, so that the count passed along is the index this quad is about to
    // get.
    _culler.Band(QuadsSoFar(), edges);
    Add(texture, blend, quad, uv, color);
}

void QuadBatch::Cover(const Quad& quad) { _culler.Cover(QuadsSoFar(), quad); }

void QuadBatch::SendNow() {
    SendRest();
    _wasSentEarly = true;
    // The texture is about to change under the frame on screen.
    _isShownComparable = false;
}

bool QuadBatch::EndFrame(bool mustSend) {
    // Before the comparison, because the shown frame was stored without its hidden quads too.
    DropHidden();
    // Once the window has been cleared in this frame, the rest must follow, even if the quads are
    // the same.
    if (!_hasCleared && !mustSend && _isShownComparable && _frame == _shown) return false;
    SendRest();
    // What this frame showed before its texture changed would not be shown again by the same quads.
    _isShownComparable = !_wasSentEarly;
    // Keeps what was sent for the next comparison; the older frame's storage is reused and emptied
    // by BeginFrame.
    std::swap(_frame, _shown);
    return true;
}

void QuadBatch::DropHidden() {
    // Quads already sent stay in place. Runs store only their end, so the last sent run tells
    // where the rest starts.
    const size_t firstUnsent = _sent == 0 ? 0 : _frame.runs[_sent - 1].end;
    if (!_culler.MayHide(firstUnsent / CORNERS)) return;
    _culler.Cull(_frame.vertices, firstUnsent / CORNERS, _isHidden);

    // What shows is moved up, run by run; a run left empty goes, and so does the seam between two that match.
    size_t kept = firstUnsent;
    size_t start = firstUnsent;
    std::vector<Run> runs(_frame.runs.begin(), _frame.runs.begin() + static_cast<std::ptrdiff_t>(_sent));
    for (size_t index = _sent; index < _frame.runs.size(); ++index) {
        Run next = _frame.runs[index];
        for (size_t vertex = start; vertex < next.end; vertex += CORNERS) {
            if (_isHidden[vertex / CORNERS]) continue;
            // The target is never beyond the source, so no quad is overwritten before it has been
            // read.
            std::copy_n(_frame.vertices.begin() + static_cast<std::ptrdiff_t>(vertex), CORNERS,
                        _frame.vertices.begin() + static_cast<std::ptrdiff_t>(kept));
            kept += CORNERS;
        }
        start = next.end;
        // Say runs A, B and C have 2, 1 and 1 quads, and B is hidden. A ends after 2 quads, B
        // would end there too and is dropped, and C ends after 3 and joins A if their states
        // match.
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

// The list only grows and is shared by all runs: quad 2 uses the same pattern as quad 0 with 8
// added, whichever run it is in.
void QuadBatch::ExtendTriangles(std::vector<int>& indices, size_t quads) {
    for (size_t quad = indices.size() / TRIANGLES.size(); quad < quads; ++quad) {
        for (const int corner : TRIANGLES) indices.push_back(static_cast<int>(quad * CORNERS) + corner);
    }
}

void QuadBatch::SendRest() {
    // Once a frame, whether SendNow or EndFrame gets here first; a second clear would wipe what
    // was sent early.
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
        // SDL takes the blending of textured geometry from the texture, and that of plain geometry
        // from the renderer.
        if (run.texture) {
            SDL_SetTextureBlendMode(run.texture, ToSdl(run.blend));
        } else {
            SDL_SetRenderDrawBlendMode(&_renderer, ToSdl(run.blend));
        }
        const SDL_Rect clip = ToSdl(run.clip);
        SDL_RenderSetClipRect(&_renderer, &clip);
        const size_t corners = run.end - start;
        ExtendTriangles(_indices, corners / CORNERS);
        // Passing the run's own first corner as the base lets the indices start at 0 for each run.
        const Vertex& first = _frame.vertices[start];
        SDL_RenderGeometryRaw(&_renderer, run.texture, &first.position.x, STRIDE,
                              reinterpret_cast<const SDL_Color*>(first.color.data()), STRIDE, &first.uv.x, STRIDE,
                              static_cast<int>(corners), _indices.data(),
                              static_cast<int>(corners / CORNERS * TRIANGLES.size()), sizeof(int));
    }
    _sent = _frame.runs.size();
}

}  // namespace platform
