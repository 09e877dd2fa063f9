#include "platform/ui/image.h"

#include <algorithm>

namespace platform {
namespace {

Rect FitInside(Rect box, Vec2 shape) {
    const Vec2 room = box.Size() / shape;
    const Vec2 half = shape * std::min(room.x, room.y) / 2.0f;
    return {box.Center() - half, box.Center() + half};
}

}  // namespace

void Image::Bind(Binder& binder) {
    Graphic::Bind(binder);
    BIND(sprite, tiled, plain);
    const Node& node = GetNode();
    if (node.sizeDelta == Vec2() && node.anchorMin == node.anchorMax) SetNativeSize();
}

void Image::SetNativeSize() {
    if (sprite) GetNode().SetSize(sprite->bounds.Size());
}

void Image::Draw(Painter& painter, const DrawState& state) {
    if (plain) return painter.Fill(GetNode().LocalRect(), PaintFor(state));
    if (!sprite || fillAmount <= 0 || color.a <= 0) return;
    const Rect box = GetNode().LocalRect();
    const Rect filled{box.min, {box.min.x + box.Size().x * std::min(fillAmount, 1.0f), box.max.y}};
    if (sprite->slice) return painter.DrawSliced(*sprite, filled, PaintFor(state));
    if (tiled) return painter.DrawTiled(*sprite, filled, PaintFor(state));
    painter.Draw(*sprite, FitInside(filled, sprite->bounds.Size()), PaintFor(state));
}

void ProgressBar::SetValue(float value, bool skipAnimation) {
    _value = std::clamp(value, 0.0f, 1.0f);
    if (skipAnimation) fill->fillAmount = _value;
}

void ProgressBar::Animate() {
    const float reach = speed * Clock::UnscaledDeltaTime();
    fill->fillAmount += std::clamp(_value - fill->fillAmount, -reach, reach);
}

}  // namespace platform
