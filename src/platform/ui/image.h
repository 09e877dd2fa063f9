#pragma once

#include "platform/render/visual.h"

namespace platform {

// A sprite over the node's rectangle: a nine-slice stretches, any other keeps its shape unless it is `tiled`. A node
// without a size takes the sprite's.
class Image : public Graphic {
public:
    const Sprite* sprite = nullptr;
    // The share of its width that shows, from the left.
    float fillAmount = 1;

    void SetNativeSize();

    void Draw(Painter& painter, const DrawState& state) override;

protected:
    void Bind(Binder& binder) override;

private:
    bool tiled = false;
    // Fills the rectangle with its colour, and needs no sprite.
    bool plain = false;
};

// A bar that glides to the value that it is given.
class ProgressBar : public Component {
public:
    void SetValue(float value, bool skipAnimation = false);

protected:
    void Bind(Binder& binder) override { BIND(fill, speed); }
    void Animate() override;

    Ref<Image> fill;

private:
    // Whole bars a second.
    float speed = 3;
    float _value = 1;
};

}  // namespace platform
