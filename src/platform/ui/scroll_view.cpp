#include "platform/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Each is the rate, per second, of an exponential approach.
constexpr float COAST_FRICTION = 3;
constexpr float SPRING = 14;
constexpr float VELOCITY_TRACKING = 25;

constexpr float OVERSCROLL_GIVE = 0.4f;
constexpr float FLING_SECONDS = 0.2f;

float Approach(float value, float goal, float rate) {
    return goal + (value - goal) * std::exp(-rate * Clock::UnscaledDeltaTime());
}

}  // namespace

void ScrollView::Awake() {
    Node& content = Content();
    content.anchorMin = horizontal ? Vec2(0, 0) : Vec2(0, 1);
    content.anchorMax = horizontal ? Vec2(0, 1) : Vec2(1, 1);
    content.pivot = horizontal ? Vec2(0, 0.5f) : Vec2(0.5f, 1);
    content.sizeDelta[horizontal ? 1 : 0] = 0;
    PlaceContent();
}

float ScrollView::MaxOffset() const {
    return std::max(0.0f, (Content().Size() - GetNode().Size())[horizontal ? 0 : 1]);
}

float ScrollView::RestingOffset() const { return std::clamp(_offset, 0.0f, MaxOffset()); }

void ScrollView::Drag(Vec2 movement) {
    const float distance = Along(movement) * (_offset == ScrollView::RestingOffset() ? 1 : OVERSCROLL_GIVE);
    _isDragged = true;
    _offset += distance;
    _draggedThisFrame += distance;
}

void ScrollView::EndDrag() {
    _isDragged = false;
    OnReleased();
}

void ScrollView::ScrollBy(float distance) { _velocity += distance * COAST_FRICTION; }

void ScrollView::Reveal(const Node& node) {
    const Vec2 middle = GetNode().WorldTransform().Unmap(node.WorldTransform() * node.LocalRect().Center());
    _offset = std::clamp(_offset - Along(middle - GetNode().LocalRect().Center()), 0.0f, MaxOffset());
    _velocity = 0;
    PlaceContent();
    OnReleased();
}

void ScrollView::Animate() {
    const float step = Clock::UnscaledDeltaTime();
    if (_isDragged) {
        if (step > 0) _velocity = Approach(_velocity, std::exchange(_draggedThisFrame, 0) / step, VELOCITY_TRACKING);
    } else {
        _offset += _velocity * step;
        const float rest = RestingOffset();
        _velocity = Approach(_velocity, 0, rest == _offset ? COAST_FRICTION : 2 * SPRING);
        _offset = Approach(_offset, rest, SPRING);
    }
    PlaceContent();
}

void ScrollView::PlaceContent() { Content().position = horizontal ? Vec2(-_offset, 0) : Vec2(0, _offset); }

void SnapScrollView::ScrollToPage(int page) {
    page = std::clamp(page, 0, pageCount - 1);
    if (std::exchange(_page, page) != page) onPageChanged();
}

void SnapScrollView::OnReleased() {
    const float flungTo = _offset + std::exchange(_velocity, 0) * FLING_SECONDS;
    ScrollToPage(static_cast<int>(std::lround(flungTo / pageWidth)));
}

}  // namespace platform
