/*
 * Runs a strip of tabs: a button reports its index to the strip, which repaints every button and
 * then tells its owner.
 */
#include "shell/widgets/tab.h"

#include "model/text/item_text.h"

namespace shell {

void TabBtn::Bind(Binder& binder) {
    BIND(bg, title, redDot);
    BIND_HANDLERS(OnClickBtn);
}

void TabBtn::SetActive(bool active) {
    _isActive = active;
    bg->color = _isActive ? WHITE : CLEAR;
    title->color = Utils::HexToColor(_isActive ? "#88644E" : "#D8B3A2");
}

void TabBtn::OnClickBtn() {
    if (_onClickAction) _onClickAction(index);
}

void Tab::Init() {
    // An owner may call Init ahead of Start; the guard then keeps Start from putting the selection
    // back to the first tab.
    if (std::exchange(_isInit, true)) return;
    for (int i = 0; i < std::ssize(tabs); ++i) {
        tabs[i]->index = i;
        tabs[i]->SetOnClickAction([this](int index) { OnClickTab(index); });
    }
    SetTabBtns(0);
}

void Tab::SetTabBtns(int index) {
    for (int i = 0; i < std::ssize(tabs); ++i) tabs[i]->SetActive(i == index);
}

void Tab::OnClickTab(int index) {
    SetTabBtns(index);
    if (_onClickTab) _onClickTab(index);
}

}  // namespace shell
