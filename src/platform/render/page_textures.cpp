/*
 * Caches one texture for each page, level and material that is drawn. Get loads what is missing
 * and marks the entry as used; EndFrame frees stale entries and then turns the marks into times.
 * The byte count follows each load and each freeing, and decides whether the budget is exceeded.
 */
#include "platform/render/page_textures.h"

#include <SDL.h>

#include <algorithm>
#include <span>
#include <utility>

namespace platform {
namespace {

// Walks the pixels as one run of w * h four-byte colours, so rows must have no padding between
// them. Alpha is left alone.
void Recolor(SDL_Surface& picture, Material material) {
    if (material == Material::Default) return;
    for (SDL_Color& pixel : std::span(static_cast<SDL_Color*>(picture.pixels), picture.w * picture.h)) {
        const auto grey = static_cast<Uint8>(Brightness(pixel.r, pixel.g, pixel.b));
        pixel.r = pixel.g = pixel.b = material == Material::Flash ? 255 : grey;
    }
}

}  // namespace

SDL_Texture* PageTextures::Get(const AtlasPage& page, int level, Material material) {
    // Additive differs only in blending, so it shares the texture of Default.
    if (material == Material::Additive) material = Material::Default;
    const Key key{&page, level, material};
    auto found = _entries.find(key);
    if (found == _entries.end()) {
        found = _entries.emplace(key, Load(page, level, material)).first;
        _bytes += found->second.bytes;
    }
    found->second.usedInFrame = true;
    return found->second.texture.get();
}

PageTextures::Entry PageTextures::Load(const AtlasPage& page, int level, Material material) {
    const auto picture = LoadPicture(page.File(level));
    Recolor(*picture, material);
    auto texture = CreateTexture(_renderer, picture->w, picture->h);
    SDL_UpdateTexture(texture.get(), nullptr, picture->pixels, picture->pitch);
    return {.texture = std::move(texture), .bytes = static_cast<size_t>(picture->pitch) * picture->h};
}

void PageTextures::EndFrame(Time now) {
    // Before the marks are cleared, so that nothing drawn in this frame is freed, even beyond the
    // budget.
    FreeUnused(now - KEPT_FOR);
    for (auto& [key, entry] : _entries) {
        if (std::exchange(entry.usedInFrame, false)) entry.lastUsed = now;
    }
}

void PageTextures::Clear() {
    _entries.clear();
    _bytes = 0;
}

void PageTextures::FreeUnused(Time usedBefore) {
    // False sorts before true, so entries marked in this frame come last; once the oldest is
    // marked, all are.
    const auto recency = [](const auto& item) { return std::pair(item.second.usedInFrame, item.second.lastUsed); };
    while (!_entries.empty()) {
        const auto oldest = std::ranges::min_element(_entries, {}, recency);
        const Entry& entry = oldest->second;
        if (entry.usedInFrame || (entry.lastUsed >= usedBefore && _bytes <= _budgetBytes)) return;
        _bytes -= entry.bytes;
        _entries.erase(oldest);
    }
}

}  // namespace platform
