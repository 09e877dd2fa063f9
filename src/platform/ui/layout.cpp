#include "platform/ui/layout.h"

#include <algorithm>
#include <glm/common.hpp>

namespace platform {

std::vector<Node*> LayoutGroup::Items() const {
    std::vector<Node*> items;
    for (const auto& child : GetNode().Children()) {
        if (child->IsActiveSelf()) items.push_back(child.get());
    }
    return items;
}

void LayoutGroup::Place(Node& item, Vec2 middle, Vec2 contentSize) const {
    const Vec2 size = item.Size();
    const Vec2 edge = _startsAtLeft ? Vec2(0, 0.5f) : Vec2(0.5f, 1);
    const Vec2 anchor = centered ? Vec2(0.5f) : edge;
    const Vec2 topLeft = contentSize * (Vec2(0, 1) - anchor);
    item.anchorMin = item.anchorMax = anchor;
    item.sizeDelta = size;
    item.position = topLeft + Vec2(middle.x, -middle.y) + size * (item.pivot - 0.5f);
}

Vec2 HorizontalLayout::PreferredSize() const {
    Vec2 size{-spacing.x, 0};
    for (const Node* item : Items()) size = {size.x + item->Size().x + spacing.x, std::max(size.y, item->Size().y)};
    return glm::max(size, 0.0f) + 2.0f * padding;
}

void HorizontalLayout::LayOut() {
    const Vec2 contentSize = PreferredSize();
    float left = padding.x;
    for (Node* item : Items()) {
        Place(*item, {left + item->Size().x / 2, contentSize.y / 2}, contentSize);
        left += item->Size().x + spacing.x;
    }
}

void GridLayout::Bind(Binder& binder) {
    LayoutGroup::Bind(binder);
    BIND(columns);
}

Vec2 GridLayout::CellSize(const std::vector<Node*>& items, size_t row) const {
    Vec2 cell{};
    for (size_t i = row * columns; i < std::min(items.size(), (row + 1) * columns); ++i) {
        cell = glm::max(cell, items[i]->Size());
    }
    return cell;
}

Vec2 GridLayout::PreferredSize() const {
    const std::vector<Node*> items = Items();
    // A short list is centred only where the whole grid is.
    const auto across = static_cast<float>(centered ? std::min<size_t>(columns, items.size()) : columns);
    Vec2 size{};
    for (size_t row = 0; row * columns < items.size(); ++row) {
        const Vec2 step = CellSize(items, row) + spacing;
        size = {std::max(size.x, step.x * across), size.y + step.y};
    }
    return glm::max(size - spacing, 0.0f) + 2.0f * padding;
}

void GridLayout::LayOut() {
    const std::vector<Node*> items = Items();
    const Vec2 contentSize = PreferredSize();
    float top = padding.y;
    for (size_t row = 0; row * columns < items.size(); ++row) {
        const Vec2 cell = CellSize(items, row);
        const size_t count = std::min<size_t>(columns, items.size() - row * columns);
        const auto across = static_cast<float>(centered ? count : columns);
        const float left = (contentSize.x - across * (cell.x + spacing.x) + spacing.x) / 2;
        for (size_t column = 0; column < count; ++column) {
            const Vec2 corner(left + static_cast<float>(column) * (cell.x + spacing.x), top);
            Place(*items[row * columns + column], corner + cell / 2.0f, contentSize);
        }
        top += cell.y + spacing.y;
    }
}

void ContentSizeFitter::LayOut() {
    const Vec2 preferred = GetNode().Get<Measurable>().PreferredSize();
    if (horizontal) Fit(0, preferred.x);
    Fit(1, preferred.y);
}

void ContentSizeFitter::Fit(int axis, float preferred) {
    Vec2 size = GetNode().Size();
    size[axis] = preferred;
    GetNode().SetSize(size);
}

void ChangePivot(Node& node, Vec2 pivot) {
    const Vec2 kept = node.LocalPosition() + node.Size() * (pivot - node.pivot);
    node.pivot = pivot;
    node.position += kept - node.LocalPosition();
}

}  // namespace platform
