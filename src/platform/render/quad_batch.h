#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/geometry.h"
#include "platform/render/sdl_handles.h"

namespace platform {

enum class Blend { None, Alpha, Add };

// Corners in order round the edge, in pixels from the window's top left.
using Quad = std::array<Vec2, 4>;

// Gathers quads, and hands each run that shares a texture and a blend to the renderer in one call.
class QuadBatch {
public:
    explicit QuadBatch(SDL_Renderer& renderer) : _renderer(renderer) {}

    // The quad's first corner shows uv.min and its third uv.max. Without a texture it is plain colour.
    void Add(SDL_Texture* texture, Blend blend, const Quad& quad, Rect uv, Color color);
    void Flush();
    // The calls made since this was last asked.
    int TakeDrawCalls();

private:
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        std::array<uint8_t, 4> color;
    };

    SDL_Renderer& _renderer;
    SDL_Texture* _texture = nullptr;
    Blend _blend = Blend::Alpha;
    std::vector<Vertex> _vertices;
    int _drawCalls = 0;
};

}  // namespace platform
