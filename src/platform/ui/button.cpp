#include "platform/ui/button.h"

#include "platform/core/log.h"

namespace platform {

void Button::Affect(DrawState& state) const {
    if (!interactable) state.alpha *= disabledAlpha;
}

void Button::OnPointerDown() {
    for (const auto& listener : _pressListeners) RunGuarded(listener);
    onPress();
}

void Button::OnPointerUp(bool isClick) {
    onRelease();
    if (isClick && interactable) onClick();
}

}  // namespace platform
