#pragma once

#include <array>
#include <cstdint>
#include <glm/vec2.hpp>
#include <span>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/geometry.h"
#include "platform/render/quad.h"
#include "platform/render/quad_culler.h"
#include "platform/render/sdl_handles.h"
#include "platform/render/shape_edge.h"

namespace platform {

enum class Blend { None, Alpha, Add };

// Gathers a frame's quads into runs that share a texture, a blend and a clip, and hands each run to the renderer in
// one call. A frame that is the same as the last one handed over is left out, since the window still shows it.
class QuadBatch {
public:
    explicit QuadBatch(SDL_Renderer& renderer) : _renderer(renderer) {}

    // Drops whatever an unfinished frame left behind.
    void BeginFrame(glm::ivec2 pixels, Color background);
    // In whole pixels, for the quads added from now on.
    void SetClip(Rect clip);
    // The quad's first corner shows uv.min and its third uv.max. Without a texture it is plain colour.
    void Add(SDL_Texture* texture, Blend blend, const Quad& quad, Rect uv, Color color);
    // With the uv of each corner.
    void Add(SDL_Texture* texture, Blend blend, const Quad& quad, const Quad& uvs, Color color);
    // A parallelogram that shows something only between neighbouring edges, which lie in shares of its sides from its
    // first corner, the second side's from the bottom up. It is cut down to the bands from the first to the last that
    // what is drawn after it leaves in sight, or left out when it hides them all. The edges must last until the frame
    // ends: a sprite's own are read where they lie, since sprites share them and copies cost as much as the corners.
    void Add(SDL_Texture* texture, Blend blend, const Quad& quad, Rect uv, Color color,
             std::span<const ShapeEdge> edges);
    // Something opaque that fills the convex quad comes next: the quads added before it that it covers whole, within
    // the current clip, are left out of the frame, since they would not show.
    void Cover(const Quad& quad);
    // Hands over what the frame holds so far, which also settles that the frame is drawn. For whoever is about to
    // change a texture that these quads use.
    void SendNow();
    // Hands over the rest of the frame unless it is the same as the last one handed over and `mustSend` is false.
    // Gives whether the renderer got the frame.
    bool EndFrame(bool mustSend);

    // A quad is its four corners in order round its edge, drawn as these two triangles of them.
    static constexpr size_t CORNERS = 4;
    static constexpr std::array<int, 6> TRIANGLES{0, 1, 2, 0, 2, 3};
    // Extends the triangles of a run's quads, as corners from the run's first, to at least this many quads. The same
    // list serves every run.
    static void ExtendTriangles(std::vector<int>& indices, size_t quads);

    using Vertex = QuadCorner;
    struct Run {
        SDL_Texture* texture;
        Blend blend;
        Rect clip;
        size_t end;  // of its vertices; it starts where the run before it ends
        bool operator==(const Run&) const = default;
    };
    struct Frame {
        glm::ivec2 pixels{};
        Color background;
        std::vector<Run> runs;
        std::vector<Vertex> vertices;
        bool operator==(const Frame&) const = default;
    };

    // The last frame that EndFrame finished, which is also what the renderer got.
    const Frame& LastFrame() const { return _shown; }

private:
    // How many quads the frame holds so far.
    size_t QuadsSoFar() const { return _frame.vertices.size() / CORNERS; }
    // Of the quads that the renderer does not have yet, what the culler leaves out goes, and so does a run left empty.
    void DropHidden();
    // The runs that the renderer does not have yet. The first call of a frame clears the window.
    void SendRest();

    SDL_Renderer& _renderer;
    Frame _frame;
    Frame _shown;
    Rect _clip;
    Color _lastColor;
    std::array<uint8_t, 4> _lastBytes{255, 255, 255, 255};
    QuadCuller _culler;
    std::vector<bool> _isHidden;
    // The triangles of the most quads that a run has held yet, as corners from the run's first.
    std::vector<int> _indices;
    // How many runs of this frame the renderer has; it has none until the frame is known to be drawn.
    size_t _sent = 0;
    bool _hasCleared = false;
    bool _wasSentEarly = false;
    // Whether drawing the same quads again would show the same picture as the last frame handed over.
    bool _isShownComparable = false;
};

}  // namespace platform
