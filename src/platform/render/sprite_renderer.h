#pragma once

#include "platform/render/visual.h"

namespace platform {

// A sprite in the world, with its pivot on the node, at 100 art units to the world unit.
class SpriteRenderer : public Graphic {
public:
    const Sprite* sprite = nullptr;

    // Shows the sprite of a library, which is named "category.label"; nothing when there is none.
    void SetCategoryAndLabel(std::string_view category, std::string_view label);
    // In the node's units; empty without a sprite.
    Rect LocalBounds() const;

    void Draw(Painter& painter, const DrawState& state) override;

protected:
    void Bind(Binder& binder) override;
};

// Null when the library has no such sprite.
const Sprite* FindLibrarySprite(std::string_view category, std::string_view label);

// Draws its subtree as a white silhouette for a moment.
class HitFlash : public Visual {
public:
    Material material = Material::Flash;

    // In scaled time.
    void Flash(Seconds duration) { _until = Clock::Time() + duration.count(); }
    void Affect(DrawState& state) const override;

protected:
    void OnDisable() override { _until = 0; }

private:
    double _until = 0;
};

}  // namespace platform
