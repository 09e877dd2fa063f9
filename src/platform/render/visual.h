#pragma once

#include "platform/render/painter.h"
#include "platform/scene/binder.h"

namespace platform {

// From back to front. The camera's shake moves those before UI; within Cat, what stands lower is in front.
BOOST_DEFINE_ENUM_CLASS(SortingLayer, Map, Default, Cat, Effect, Bars, UI, Dialog, Overlay)

// What a node hands down to all that it and its children draw.
struct DrawState {
    // From the node's units to canvas units.
    Affine transform;
    float alpha = 1;
    std::optional<Material> material;
    std::optional<Rect> clip;
    SortingLayer layer = SortingLayer::Default;
    int order = 0;
    // Set to sort the subtree as one piece, instead of drawing it at its place in the tree.
    bool opensGroup = false;
};

// A component with a place in the drawing order.
class Visual : public Component {
public:
    Visual() : Component(Drawing{}) {}

    virtual void Affect(DrawState&) const {}
    virtual void Draw(Painter&, const DrawState&) {}
};

// A visual that shows something.
class Graphic : public Visual {
public:
    Color color;
    Material material = Material::Default;

protected:
    void Bind(Binder& binder) override { BIND(color, material); }
    Paint PaintFor(const DrawState& state) const {
        return {state.transform, color.WithAlpha(color.a * state.alpha), state.material.value_or(material)};
    }
};

// Draws its subtree as one piece on a layer. Inside a group of the same layer it stays at its place in the tree.
class SortingGroup : public Visual {
public:
    SortingLayer sortingLayer = SortingLayer::Default;
    int order = 0;

    void Affect(DrawState& state) const override {
        state.opensGroup = state.layer != sortingLayer || sortingLayer == SortingLayer::Default;
        state.layer = sortingLayer;
        state.order = order;
    }

protected:
    void Bind(Binder& binder) override { BIND(sortingLayer, order); }
};

// Narrows what is drawn, and what can be pressed, to the node's rectangle.
void ClipToNode(const Node& node, DrawState& state);

// Clips its subtree to the node's rectangle.
class Mask : public Visual {
public:
    void Affect(DrawState& state) const override { ClipToNode(GetNode(), state); }
};

// Lets markup name sprites; the sprite must exist.
void ParseValue(std::string_view text, const Sprite*& sprite);

}  // namespace platform
