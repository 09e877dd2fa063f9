#include "platform/ui/canvas.h"

#include "platform/render/camera.h"

namespace platform {

void Canvas::Bind(Binder& binder) {
    BIND(sortingLayer, order);
    // Already now, so that all below it can measure itself on waking.
    if (!GetNode().Parent()->FindAbove<Canvas>()) GetNode().scale = Vec2(1 / CANVAS_UNITS_PER_WORLD_UNIT);
    LayOut();
}

void Canvas::LayOut() { GetNode().sizeDelta = Screen::Instance().size; }

void Canvas::Affect(DrawState& state) const {
    state.layer = sortingLayer;
    state.order = order;
    state.opensGroup = true;
}

}  // namespace platform
