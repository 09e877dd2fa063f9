#include "platform/ui/input.h"

#include "platform/scene/stage.h"

namespace platform {
namespace {

constexpr float DRAG_THRESHOLD = 14;
constexpr float WHEEL_NOTCH = 140;

ScrollView* ScrollViewOf(const Blocker* target) { return target ? target->GetNode().FindAbove<ScrollView>() : nullptr; }

}  // namespace

Blocker* Input::TargetAt(Vec2 point) {
    // A scene that is about to be replaced takes no more input.
    if (Stage::Instance().IsChangingScene()) return nullptr;
    Blocker* topmost = nullptr;
    _drawList.Collect(Stage::Instance().Root());
    _drawList.ForEach([&](const DrawList::Item& item) {
        auto* blocker = dynamic_cast<Blocker*>(item.visual);
        if (!blocker || (item.state.clip && !item.state.clip->Contains(point))) return;
        if (item.state.transform.Bounds(blocker->GetNode().LocalRect()).Contains(point)) topmost = blocker;
    });
    return topmost;
}

void Input::PointerDown(Vec2 point) {
    CancelPointer();
    _point = _pressPoint = point;
    _wasPressed = true;
    _pressed = TargetAt(point);
    _scrollView = ScrollViewOf(_pressed.Get());
    if (_scrollView) _scrollView->OnPointerDown();
    if (_pressed) _pressed->OnPointerDown();
}

void Input::PointerMove(Vec2 point) {
    const Vec2 movement = point - std::exchange(_point, point);
    if (!_scrollView) return;
    if (!_isDragging && glm::distance(point, _pressPoint) > DRAG_THRESHOLD) {
        _isDragging = true;
        Release(false);
    }
    if (_isDragging) _scrollView->Drag(movement);
}

void Input::PointerUp(Vec2 point) {
    PointerMove(point);
    _wasReleased = true;
    Release(_pressed && TargetAt(point) == _pressed.Get());
    CancelPointer();
}

void Input::CancelPointer() {
    Release(false);
    if (_isDragging && _scrollView) _scrollView->EndDrag();
    _isDragging = false;
    _scrollView = nullptr;
}

void Input::Release(bool isClick) {
    if (const Ref<Blocker> pressed = std::exchange(_pressed, nullptr)) pressed->OnPointerUp(isClick);
}

void Input::Wheel(Vec2 point, float notches) {
    if (ScrollView* view = ScrollViewOf(TargetAt(point))) view->ScrollBy(-notches * WHEEL_NOTCH);
}

void Input::SetBackKey(bool isDown) {
    _wasBackPressed |= isDown && !_isBackHeld;
    _isBackHeld = isDown;
}

void Input::EndFrame() { _wasPressed = _wasReleased = _wasBackPressed = false; }

}  // namespace platform
