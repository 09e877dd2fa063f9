/*
 * Draws a sprite at its size in world units and lets a hit flash swap the material for a while.
 * Sprites come from the catalog by category and label joined with a dot, and stay owned by it.
 */
#include "platform/render/sprite_renderer.h"

#include <fmt/core.h>

#include "platform/render/camera.h"

namespace platform {

const Sprite* FindLibrarySprite(std::string_view category, std::string_view label) {
    return SpriteCatalog::Instance().Find(fmt::format("{}.{}", category, label));
}

void SpriteRenderer::Bind(Binder& binder) {
    Graphic::Bind(binder);
    BIND(sprite);
}

void SpriteRenderer::SetCategoryAndLabel(std::string_view category, std::string_view label) {
    // An unknown pair leaves the sprite null, which draws nothing and has empty bounds.
    sprite = FindLibrarySprite(category, label);
}

Rect SpriteRenderer::LocalBounds() const {
    if (!sprite) return {};
    return {sprite->bounds.min / ART_UNITS_PER_WORLD_UNIT, sprite->bounds.max / ART_UNITS_PER_WORLD_UNIT};
}

void SpriteRenderer::Draw(Painter& painter, const DrawState& state) {
    if (sprite) painter.Draw(*sprite, LocalBounds(), PaintFor(state));
}

void HitFlash::Affect(DrawState& state) const {
    // Once the time reaches _until, the state keeps the material it came with.
    if (Clock::Time() < _until) state.material = material;
}

}  // namespace platform
