/*
 * Flips between two sprites on a click; the state is stored before the callback runs, so IsEnable
 * already agrees with the value passed.
 */
#include "shell/widgets/switch_button.h"

namespace shell {

void SwitchButton::Bind(Binder& binder) {
    BIND(bg, onSprite, offSprite);
    BIND_HANDLERS(OnClick);
}

void SwitchButton::SetEnable(bool isEnable) {
    _isEnable = isEnable;
    bg->sprite = isEnable ? onSprite : offSprite;
}

void SwitchButton::OnClick() {
    SetEnable(!_isEnable);
    if (_onValueChanged) _onValueChanged(_isEnable);
}

}  // namespace shell
