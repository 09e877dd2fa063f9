#include "benchmark/baselines.h"

#include <SDL.h>
#include <box2d/box2d.h>

#include <stdexcept>

#include "benchmark/timing.h"
#include "platform/core/geometry.h"
#include "platform/core/random.h"

namespace bench {
namespace {

using platform::Vec2;

constexpr int WIDTH = 540;
constexpr int HEIGHT = 960;
constexpr int SPRITE_COUNT = 1600;
constexpr int SPRITE_SIZE = 40;

SDL_Texture* MakeTexture(SDL_Renderer* renderer, int width, int height, SDL_BlendMode blending) {
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint32_t>(i * 2654435761U);
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), width * 4);
    SDL_SetTextureBlendMode(texture, blending);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

}  // namespace

struct BareCrowd::State {
    b2World world{{0, 0}};
};

BareCrowd::BareCrowd(int count) : _state(std::make_unique<State>()) {
    platform::RandomStream random(1);
    b2CircleShape circle;
    circle.m_radius = 0.2f;
    b2BodyDef body;
    body.type = b2_dynamicBody;
    body.fixedRotation = true;
    for (int i = 0; i < count; ++i) {
        body.position = {random.Range(-3, 3), random.Range(-1.5f, 1.5f)};
        _state->world.CreateBody(&body)->CreateFixture(&circle, 4);
    }
}

BareCrowd::~BareCrowd() = default;

double BareCrowd::Step() {
    for (b2Body* body = _state->world.GetBodyList(); body; body = body->GetNext()) {
        b2Vec2 inwards = -body->GetPosition();
        inwards.Normalize();
        body->SetLinearVelocity(0.7f * inwards);
    }
    return MillisecondsOf([&] { _state->world.Step(0.02f, 8, 3); });
}

struct BareWindow::State {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* picture = nullptr;
    SDL_Texture* sprite = nullptr;
    platform::RandomStream random{1};
};

BareWindow::BareWindow() : _state(std::make_unique<State>()) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 ||
        SDL_CreateWindowAndRenderer(WIDTH, HEIGHT, 0, &_state->window, &_state->renderer) != 0) {
        throw std::runtime_error(SDL_GetError());
    }
}

BareWindow::~BareWindow() {
    SDL_DestroyRenderer(_state->renderer);
    SDL_DestroyWindow(_state->window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

double BareWindow::DrawSprites() {
    State& state = *_state;
    if (!state.picture) {
        state.picture = MakeTexture(state.renderer, WIDTH, HEIGHT, SDL_BLENDMODE_NONE);
        state.sprite = MakeTexture(state.renderer, SPRITE_SIZE, SPRITE_SIZE, SDL_BLENDMODE_BLEND);
    }
    std::vector<SDL_Vertex> vertices;
    for (int i = 0; i < SPRITE_COUNT; ++i) {
        const Vec2 place{state.random.Range(0, WIDTH), state.random.Range(0, HEIGHT)};
        const auto transform = platform::Affine::From(place, state.random.Range(0, 360), Vec2(SPRITE_SIZE));
        for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 0), Vec2(1, 1), Vec2(0, 1)}) {
            const Vec2 point = transform * (corner - 0.5f);
            vertices.push_back({{point.x, point.y}, {255, 255, 255, 255}, {corner.x, corner.y}});
        }
    }
    return MillisecondsOf([&] {
        SDL_RenderClear(state.renderer);
        SDL_RenderCopy(state.renderer, state.picture, nullptr, nullptr);
        SDL_RenderGeometry(state.renderer, state.sprite, vertices.data(), static_cast<int>(vertices.size()), nullptr,
                           0);
        SDL_RenderPresent(state.renderer);
    });
}

}  // namespace bench
