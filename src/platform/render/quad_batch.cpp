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

}  // namespace

void QuadBatch::Add(SDL_Texture* texture, Blend blend, const Quad& quad, Rect uv, Color color) {
    if (texture != _texture || blend != _blend) Flush();
    _texture = texture;
    _blend = blend;

    const std::array bytes{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    const Quad uvs{uv.min, {uv.max.x, uv.min.y}, uv.max, {uv.min.x, uv.max.y}};
    for (const int corner : {0, 1, 2, 0, 2, 3}) _vertices.push_back({quad[corner], uvs[corner], bytes});
}

void QuadBatch::Flush() {
    if (_vertices.empty()) return;
    if (_texture) {
        SDL_SetTextureBlendMode(_texture, ToSdl(_blend));
    } else {
        SDL_SetRenderDrawBlendMode(&_renderer, ToSdl(_blend));
    }
    const Vertex& first = _vertices.front();
    constexpr int STRIDE = sizeof(Vertex);
    SDL_RenderGeometryRaw(&_renderer, _texture, &first.position.x, STRIDE,
                          reinterpret_cast<const SDL_Color*>(first.color.data()), STRIDE, &first.uv.x, STRIDE,
                          static_cast<int>(_vertices.size()), nullptr, 0, 0);
    _vertices.clear();
    ++_drawCalls;
}

int QuadBatch::TakeDrawCalls() { return std::exchange(_drawCalls, 0); }

}  // namespace platform
