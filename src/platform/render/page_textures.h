#pragma once

#include <chrono>
#include <map>
#include <tuple>

#include "platform/render/paint.h"
#include "platform/render/sdl_handles.h"
#include "platform/render/sprite.h"

namespace platform {

// The textures of the atlas pages that are in use: loaded when first drawn, freed when no longer drawn.
class PageTextures {
public:
    using Time = std::chrono::steady_clock::time_point;

    static constexpr std::chrono::seconds KEPT_FOR{20};
    static constexpr size_t BUDGET_BYTES = 64 << 20;

    explicit PageTextures(SDL_Renderer& renderer, size_t budgetBytes = BUDGET_BYTES)
        : _renderer(renderer), _budgetBytes(budgetBytes) {}

    // Valid until the frame ends. Throws std::runtime_error when the page can't be loaded.
    SDL_Texture* Get(const AtlasPage& page, int level, Material material);
    // Frees the pages that have gone unused for KEPT_FOR, and the least recently used ones beyond the budget.
    void EndFrame(Time now);
    // Frees every page, to be loaded again when next drawn: for when the renderer has lost what its textures held.
    // Not within a frame.
    void Clear();
    size_t Bytes() const { return _bytes; }

private:
    using Key = std::tuple<const AtlasPage*, int, Material>;
    struct Entry {
        SdlPtr<SDL_Texture> texture;
        size_t bytes = 0;
        Time lastUsed;
        bool usedInFrame = false;
    };

    Entry Load(const AtlasPage& page, int level, Material material);
    void FreeUnused(Time usedBefore);

    SDL_Renderer& _renderer;
    size_t _budgetBytes;
    size_t _bytes = 0;
    std::map<Key, Entry> _entries;
};

}  // namespace platform
