/*
 * Gives a node the look and feel of a button: a press punches its scale and plays a sound, and
 * disabling it swaps the sprite. Init runs from Awake, and once more from OnEnable if SetEnable
 * had to give up.
 */
#include "shell/widgets/default_button.h"

#include "platform/ui/layout.h"
#include "shell/sound/ts_manager.h"

namespace shell {

void ButtonExtension::ChangePivotOfUIElement(Node* element, Vec2 pivot) {
    if (element) ChangePivot(*element, pivot);
}

Tween PressPunch(Node& node, Seconds duration) {
    return TweenPunchScale(node, {0.1f, -0.1f}, duration, 2, 1).SetFrom().SetEase(Ease::OutBack);
}

void DefaultButton::Init() {
    if (!_btn) _btn = GetNode().Find<Button>();
    if (const Image* image = GetNode().Find<Image>()) _enableSprite = image->sprite;
    // The flag is set as it is read, so a repeated Init adds no second listener; without a button
    // the flag stays false.
    if (_btn && !std::exchange(_isListenerAdded, true)) _btn->AddPressListener([this] { OnPress(); });
}

void DefaultButton::OnEnable() {
    if (!std::exchange(_isException, false)) return;
    Init();
    SetEnable(_isEnable);
}

void DefaultButton::SetEnable(bool enable) {
    _isEnable = enable;
    Image* image = GetNode().Find<Image>();
    _isException = !image || !_btn;
    if (_isException) return;
    image->sprite = enable || !disableSprite ? _enableSprite : disableSprite;
    _btn->interactable = enable;
}

void DefaultButton::OnPress() {
    // A punch scales about the pivot, so the first press centres it.
    if (effect && !std::exchange(_isPivotChanged, true))
        ButtonExtension::ChangePivotOfUIElement(&GetNode(), Vec2(0.5f));
    if (!_btn->interactable) return;
    if (effect) {
        if (!_clickTweener) _clickTweener = PressPunch(GetNode(), 250ms).SetUnscaled();
        _clickTweener.Restart();
    }
    if (sfx) TSManager::Instance().PlaySfx(sfxName);
}

}  // namespace shell
