#pragma once

#include "platform/anim/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "shell/prelude.h"

namespace shell {

namespace ButtonExtension {

// Moves the pivot without moving the rectangle. Does nothing for null.
void ChangePivotOfUIElement(Node* element, Vec2 pivot);

}  // namespace ButtonExtension

// The squash and rebound of a press, which the counters that flying rewards reach share. It is made to be kept and
// restarted, on scaled time unless changed.
Tween PressPunch(Node& node, Seconds duration);

// The feel of a button: a punch and a sound on the press, and a look for when it is disabled.
class DefaultButton : public Component {
public:
    // Failing for want of a button or an image, it tries again when it is next enabled.
    void SetEnable(bool enable);
    Button* GetButton() const { return _btn.Get(); }

protected:
    void Bind(Binder& binder) override { BIND(effect, sfx, sfxName, disableSprite); }
    void Awake() override { Init(); }
    void OnEnable() override;

private:
    void Init();
    void OnPress();

    bool effect = true;
    bool sfx = true;
    std::string sfxName = "sfx_tap";
    const Sprite* disableSprite = nullptr;

    const Sprite* _enableSprite = nullptr;
    Ref<Button> _btn;
    Tween _clickTweener;
    bool _isEnable = false;
    bool _isException = false;
    bool _isListenerAdded = false;
    bool _isPivotChanged = false;
};

}  // namespace shell
