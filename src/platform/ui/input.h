#pragma once

#include "platform/core/singleton.h"
#include "platform/render/draw_list.h"
#include "platform/ui/scroll_view.h"

namespace platform {

// The one pointer and the back key. The app feeds it at the start of a frame; points are in canvas units from the
// middle of the screen.
class Input : public Singleton<Input> {
public:
    void PointerDown(Vec2 point);
    void PointerMove(Vec2 point);
    void PointerUp(Vec2 point);
    // Ends a press without a click.
    void CancelPointer();
    void Wheel(Vec2 point, float notches);
    void SetBackKey(bool isDown);
    void EndFrame();

    Vec2 PointerPosition() const { return _point; }
    bool WasPressed() const { return _wasPressed; }
    bool WasReleased() const { return _wasReleased; }
    bool WasBackPressed() const { return _wasBackPressed; }
    bool IsBackHeld() const { return _isBackHeld || _wasBackPressed; }

    // What a press at the point would reach, or null.
    Blocker* TargetAt(Vec2 point);

private:
    void Release(bool isClick);

    DrawList _drawList;
    Ref<Blocker> _pressed;
    Ref<ScrollView> _scrollView;
    Vec2 _point{};
    Vec2 _pressPoint{};
    bool _isDragging = false;
    bool _wasPressed = false;
    bool _wasReleased = false;
    bool _wasBackPressed = false;
    bool _isBackHeld = false;
};

}  // namespace platform
