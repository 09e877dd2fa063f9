#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace platform {

struct SdlDeleter {
    void operator()(SDL_Renderer* renderer) const;
    void operator()(SDL_Surface* surface) const;
    void operator()(SDL_Texture* texture) const;
    void operator()(SDL_Window* window) const;
};

template <class T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

// Throws std::runtime_error "cannot ACTION: SDL's reason".
[[noreturn]] void ThrowSdlError(std::string_view action);

// Takes over what an SDL function has created, or throws if it has failed.
template <class T>
SdlPtr<T> Own(T* created, std::string_view action) {
    if (!created) ThrowSdlError(action);
    return SdlPtr<T>(created);
}

// Its pixels are the bytes red, green, blue, alpha.
SdlPtr<SDL_Surface> LoadPicture(const std::filesystem::path& file);
// A smoothly scaled texture for pixels of the same kind.
SdlPtr<SDL_Texture> CreateTexture(SDL_Renderer& renderer, int width, int height);

}  // namespace platform
