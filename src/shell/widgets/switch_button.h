/*
 * A two-state switch that holds its own state and shows it as one of two sprites.
 */
#pragma once

#include "platform/ui/image.h"
#include "shell/prelude.h"

namespace shell {

class SwitchButton : public Component {
public:
    // Only a click calls it.
    void SetOnValueChanged(std::function<void(bool)> callback) { _onValueChanged = std::move(callback); }
    // Sets the state and sprite without the callback, so an owner can show a stored setting
    // without being told of it as a change.
    void SetEnable(bool isEnable);
    bool IsEnable() const { return _isEnable; }
    void OnClick();

protected:
    void Bind(Binder& binder) override;

private:
    Ref<Image> bg;
    const Sprite* onSprite = nullptr;
    const Sprite* offSprite = nullptr;

    bool _isEnable = false;
    std::function<void(bool)> _onValueChanged;
};

}  // namespace shell
