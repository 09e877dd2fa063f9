#pragma once

#include "platform/scene/binder.h"

namespace platform {

// What a ContentSizeFitter on the same node can measure.
class Measurable {
public:
    virtual ~Measurable() = default;
    virtual Vec2 PreferredSize() const = 0;
};

// Places the node's active children; it leaves their sizes alone.
class LayoutGroup : public Component, public Measurable {
public:
    void LayOut() override = 0;

protected:
    void Bind(Binder& binder) override { BIND(spacing, padding, centered); }
    std::vector<Node*> Items() const;
    // Puts the middle of an item at an offset from the top left corner of the laid-out content.
    void Place(Node& item, Vec2 middle, Vec2 contentSize) const;

    Vec2 spacing{};
    Vec2 padding{};
    // Puts the content in the middle of the node, instead of at its top or left edge.
    bool centered = false;
    bool _startsAtLeft = false;
};

// A row from the left.
class HorizontalLayout : public LayoutGroup {
public:
    HorizontalLayout() { _startsAtLeft = true; }
    Vec2 PreferredSize() const override;
    void LayOut() override;
};

// Rows from the top, each of `columns` items in equal cells and as high as its highest item.
class GridLayout : public LayoutGroup {
public:
    Vec2 PreferredSize() const override;
    void LayOut() override;

protected:
    void Bind(Binder& binder) override;

    int columns = 1;

private:
    Vec2 CellSize(const std::vector<Node*>& items, size_t row) const;
};

// A column from the top.
class VerticalLayout : public GridLayout {};

// Fits the node's height, and if `horizontal` its width too, to its text or to its layout group.
class ContentSizeFitter : public Component {
public:
    // Fits at once, also while it is not running.
    void LayOut() override;

protected:
    void Bind(Binder& binder) override { BIND(horizontal); }
    virtual void Fit(int axis, float preferred);

private:
    bool horizontal = false;
};

// Moves the pivot without moving the rectangle.
void ChangePivot(Node& node, Vec2 pivot);

}  // namespace platform
