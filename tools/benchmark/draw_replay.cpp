/*
 * Copies a frame's runs of quads into calls for SDL, and draws them again under a clock. The
 * constructor also clips each triangle to its run's rectangle and adds up the covered area, as
 * shares of the screen, blended apart from opaque. Draw then clears, submits one call for each
 * run, presents, and waits for the renderer, so that its time can be set beside the game's own
 * drawing.
 */
#include "benchmark/draw_replay.h"

#include <SDL.h>

#include <cmath>

#include "benchmark/timing.h"

namespace bench {
namespace {

using platform::Blend;
using Batch = platform::QuadBatch;
using platform::Rect;
using platform::Vec2;
using Polygon = std::vector<Vec2>;

// Keeps the part of a convex polygon on the inner side of one edge of the rectangle.
Polygon KeepInside(const Polygon& polygon, int axis, float limit, bool keepsBelow) {
    const auto inside = [&](Vec2 point) { return keepsBelow ? point[axis] <= limit : point[axis] >= limit; };
    Polygon kept;
    // Goes round the edges, the last of which leads back to the first point. Corners inside are
    // kept in order, so the result is convex again, and an empty polygon stays empty.
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 from = polygon[i];
        const Vec2 to = polygon[(i + 1) % polygon.size()];
        if (inside(from)) kept.push_back(from);
        // An edge that crosses the limit adds the crossing point: from 2 to 6 with a limit of 4,
        // it lies half way. The divisor cannot be 0, because equal coordinates would be on the
        // same side.
        if (inside(from) != inside(to))
            kept.push_back(from + (to - from) * ((limit - from[axis]) / (to[axis] - from[axis])));
    }
    return kept;
}

// Of the triangle, in pixels, within the clip.
double ClippedArea(Polygon triangle, Rect clip) {
    // Cuts at the lower and the upper limit of x, then of y. With fewer than three points left
    // there is no area, and the second axis is skipped.
    for (int axis = 0; axis < 2 && triangle.size() >= 3; ++axis) {
        triangle = KeepInside(triangle, axis, clip.min[axis], false);
        triangle = KeepInside(triangle, axis, clip.max[axis], true);
    }
    // The shoelace formula: corners (0,0), (4,0) and (0,2) sum to 8, an area of 4. The sign tells
    // only which way round the corners go, so it is dropped at the end.
    double twice = 0;
    for (size_t i = 0; i < triangle.size(); ++i) {
        const Vec2 a = triangle[i];
        const Vec2 b = triangle[(i + 1) % triangle.size()];
        twice += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    return std::abs(twice) / 2;
}

SDL_BlendMode ToSdl(Blend blend) {
    if (blend == Blend::None) return SDL_BLENDMODE_NONE;
    return blend == Blend::Add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

}  // namespace

void FinishDrawing() {
    // The renderer draws with OpenGL here, on threads of its own.
    static const auto finish = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
    // Looked up once and kept. Where the function cannot be found, this returns without waiting.
    if (finish) finish();
}

struct DrawReplay::Call {
    SDL_Texture* texture;
    SDL_BlendMode blend;
    SDL_Rect clip;
    std::vector<SDL_Vertex> vertices;
};

DrawReplay::DrawReplay(const platform::QuadBatch::Frame& frame) : _background(frame.background) {
    const double screen = static_cast<double>(frame.pixels.x) * frame.pixels.y;
    // Runs lie one after another in the frame's vertices and give only their end, so each starts
    // where the one before it ended.
    size_t start = 0;
    for (const auto& run : frame.runs) {
        // SDL clips to whole pixels, so the fractions are cut off here; the area below is reckoned
        // with the clip as it was.
        const glm::ivec2 corner(run.clip.min);
        const glm::ivec2 size(run.clip.Size());
        Call& call = _calls.emplace_back(Call{run.texture, ToSdl(run.blend), {corner.x, corner.y, size.x, size.y}, {}});
        double pixels = 0;
        for (size_t index = start; index < run.end; ++index) {
            const auto& vertex = frame.vertices[index];
            const auto [r, g, b, a] = vertex.color;
            call.vertices.push_back({{vertex.position.x, vertex.position.y}, {r, g, b, a}, {vertex.uv.x, vertex.uv.y}});
        }
        for (size_t quad = start; quad + Batch::CORNERS <= run.end; quad += Batch::CORNERS) {
            for (size_t triangle = 0; triangle < Batch::TRIANGLES.size(); triangle += 3) {
                // TRIANGLES holds corner numbers within a quad, three to a triangle, hence the
                // quad's own offset.
                const auto corner = [&](size_t at) { return frame.vertices[quad + Batch::TRIANGLES[at]].position; };
                pixels += ClippedArea({corner(triangle), corner(triangle + 1), corner(triangle + 2)}, run.clip);
            }
        }
        // Drawn as the game draws them: the same triangles of each quad's corners.
        Batch::ExtendTriangles(_indices, (run.end - start) / Batch::CORNERS);
        (run.blend == Blend::None ? _opaque : _blended) += pixels / screen;
        start = run.end;
    }
}

// Defined here because destroying the vector needs the whole of Call, which the header only
// declares.
DrawReplay::~DrawReplay() = default;

double DrawReplay::Draw(SDL_Renderer& renderer) const {
    const auto byte = [](float channel) { return static_cast<Uint8>(std::lrint(channel * 255)); };
    return MillisecondsOf([&] {
        SDL_SetRenderDrawColor(&renderer, byte(_background.r), byte(_background.g), byte(_background.b),
                               byte(_background.a));
        SDL_RenderSetClipRect(&renderer, nullptr);
        SDL_RenderClear(&renderer);
        for (const Call& call : _calls) {
            // SDL takes the blending of textured geometry from the texture, and of plain geometry
            // from the renderer. It is set for every call, as runs that share a texture may blend
            // differently.
            if (call.texture) {
                SDL_SetTextureBlendMode(call.texture, call.blend);
            } else {
                SDL_SetRenderDrawBlendMode(&renderer, call.blend);
            }
            SDL_RenderSetClipRect(&renderer, &call.clip);
            // Indices count from the call's own first vertex, so all calls read the same list from
            // its start, each as far as it needs.
            const size_t quads = call.vertices.size() / Batch::CORNERS;
            SDL_RenderGeometry(&renderer, call.texture, call.vertices.data(), static_cast<int>(call.vertices.size()),
                               _indices.data(), static_cast<int>(quads * Batch::TRIANGLES.size()));
        }
        SDL_RenderPresent(&renderer);
        FinishDrawing();
    });
}

}  // namespace bench
