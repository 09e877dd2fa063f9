#pragma once

#include "platform/ui/button.h"

namespace platform {

// A window on its first child, which it anchors at its top (or left) edge, clips, and moves by drags and the wheel.
class ScrollView : public Blocker {
public:
    // Movements are in canvas units.
    void Drag(Vec2 movement);
    void EndDrag();
    virtual void ScrollBy(float distance);
    // Moves at once so that a node of the content is as near the middle as it can be.
    void Reveal(const Node& node);

    void Affect(DrawState& state) const override { ClipToNode(GetNode(), state); }
    void OnPointerDown() override { _velocity = 0; }

protected:
    void Bind(Binder& binder) override { BIND(horizontal); }
    void Awake() override;
    void Animate() override;
    // Where a released view comes to rest; it coasts while this is where it is.
    virtual float RestingOffset() const;
    virtual void OnReleased() {}
    float MaxOffset() const;

    bool horizontal = false;
    // How far it is scrolled from the start.
    float _offset = 0;
    float _velocity = 0;

private:
    Node& Content() const { return *GetNode().Children().at(0); }
    float Along(Vec2 movement) const { return horizontal ? -movement.x : movement.y; }
    void PlaceContent();

    float _draggedThisFrame = 0;
    bool _isDragged = false;
};

// A horizontal view that rests on whole pages.
class SnapScrollView : public ScrollView {
public:
    SnapScrollView() { horizontal = true; }

    int CurrentPage() const { return _page; }
    void ScrollToPage(int page);
    void ScrollBy(float distance) override { ScrollToPage(_page + (distance > 0 ? 1 : -1)); }

protected:
    void Bind(Binder& binder) override { BIND(pageWidth, pageCount, onPageChanged); }
    float RestingOffset() const override { return static_cast<float>(_page) * pageWidth; }
    void OnReleased() override;

private:
    float pageWidth = 720;
    int pageCount = 1;
    Action onPageChanged;

    int _page = 0;
};

}  // namespace platform
