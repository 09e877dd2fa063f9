#pragma once

#include "platform/render/visual.h"

namespace platform {

// Takes the presses on the node's rectangle, so that nothing under it gets them.
class Blocker : public Visual {
public:
    virtual void OnPointerDown() {}
    // A click is a release over it, with no drag of a list in between.
    virtual void OnPointerUp(bool /*isClick*/) {}
};

// Presses and releases are always reported; clicks only while it is interactable.
class Button : public Blocker {
public:
    bool interactable = true;

    // A listener must not outlive what it captures: add it from this node or from one above it.
    void AddPressListener(std::function<void()> listener) { _pressListeners.push_back(std::move(listener)); }
    // The action that says what the button is for.
    const Action& MainAction() const { return onClick.HandlerName().empty() ? onPress : onClick; }
    void SetOnClick(Action action) { onClick = std::move(action); }

    void Affect(DrawState& state) const override;
    void OnPointerDown() override;
    void OnPointerUp(bool isClick) override;

protected:
    void Bind(Binder& binder) override { BIND(onClick, onPress, onRelease, interactable, disabledAlpha); }

private:
    Action onClick;
    Action onPress;
    Action onRelease;
    float disabledAlpha = 1;

    std::vector<std::function<void()>> _pressListeners;
};

}  // namespace platform
