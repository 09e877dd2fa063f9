/*
 * Keeps the coin and gem counters current by reading the user record four times a second, so
 * nothing has to announce a change.
 */
#include "shell/widgets/top_ui.h"

#include "model/record/user_manager.h"
#include "model/text/alphabetic_notation.h"
#include "platform/core/number_format.h"
#include "shell/dialogs/dialog_manager.h"

namespace shell {

void TopUI::Bind(Binder& binder) {
    BIND(coinText, gemText, settingDialogPrefab);
    BIND_HANDLERS(OnClickSetting);
}

Task<> TopUI::RefreshUI() {
    // The loop has no end of its own, so every further call would add another one.
    for (;;) {
        coinText->SetText(ToAlphabet(User().GetCoin()));
        gemText->SetText(FormatGrouped(User().GetGem()));
        co_await Delay(250ms);
    }
}

void TopUI::OnClickSetting() { OpenDialog(settingDialogPrefab, DIALOG_TYPE::DEFAULT); }

}  // namespace shell
