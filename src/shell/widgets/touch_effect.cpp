/*
 * Plays a burst of particles where a short tap ends, then ignores input for 250 ms.
 */
#include "shell/widgets/touch_effect.h"

#include "platform/render/camera.h"
#include "platform/scene/stage.h"
#include "platform/ui/input.h"

namespace shell {

// The instance is kept; any further copy destroys itself.
void TouchEffect::Awake() { IsInstance() ? Stage::Instance().Keep(GetNode()) : GetNode().Destroy(); }

void TouchEffect::Update() {
    if (!_isCanTouch) return;
    const Input& input = Input::Instance();
    if (input.WasPressed()) _downTime = Clock::UtcNow();
    // Only a release within 250 ms of the press counts as a tap, so a hold of 300 ms shows
    // nothing.
    if (!input.WasReleased() || !Camera::HasInstance() || Clock::UtcNow() - _downTime > 250ms) return;
    emitter->GetNode().SetWorldPosition(input.PointerPosition() / CANVAS_UNITS_PER_WORLD_UNIT);
    emitter->Play();
    CheckCanTouch();
}

Task<> TouchEffect::CheckCanTouch() {
    _isCanTouch = false;
    co_await Delay(250ms);
    _isCanTouch = true;
}

}  // namespace shell
