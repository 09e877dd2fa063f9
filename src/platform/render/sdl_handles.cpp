/*
 * Ties SDL's objects to owning pointers, so that each is released by its matching SDL call, and
 * turns SDL failures into exceptions. Loading and creating both pass their results through Own, so
 * a null never gets past them.
 */
#include "platform/render/sdl_handles.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/core.h>

#include <stdexcept>

namespace platform {

void SdlDeleter::operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
void SdlDeleter::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
void SdlDeleter::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
void SdlDeleter::operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }

void ThrowSdlError(std::string_view action) {
    // SDL keeps only its latest message, so this has to run before another SDL call can replace
    // it.
    throw std::runtime_error(fmt::format("cannot {}: {}", action, SDL_GetError()));
}

SdlPtr<SDL_Surface> LoadPicture(const std::filesystem::path& file) {
    const std::string action = "load " + file.string();
    auto picture = Own(IMG_Load(file.c_str()), action);
    if (picture->format->format == SDL_PIXELFORMAT_RGBA32) return picture;
    // The conversion makes a second surface; the loaded one is freed when this returns, also when
    // Own throws.
    return Own(SDL_ConvertSurfaceFormat(picture.get(), SDL_PIXELFORMAT_RGBA32, 0), action);
}

SdlPtr<SDL_Texture> CreateTexture(SDL_Renderer& renderer, int width, int height) {
    auto texture = Own(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height),
                       "create a texture");
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

}  // namespace platform
