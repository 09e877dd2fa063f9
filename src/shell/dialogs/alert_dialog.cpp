/*
 * Fills a message dialog with its text, buttons and callbacks after it has been opened; the item
 * variant adds a reward.
 */
#include "shell/dialogs/alert_dialog.h"

#include "shell/items/reward_item.h"

namespace shell {

void AlertDialog::Bind(Binder& binder) {
    BaseDialog::Bind(binder);
    BIND(content, okButton, cancelButton);
}

void AlertDialog::SetContent(const std::string& msg, bool isOneButton, Callback okAction, Callback cancelAction) {
    _onOkayAction = {std::move(okAction)};
    // It matters with one button too, since the back key closes through this callback.
    _onCloseAction = {std::move(cancelAction)};
    if (!msg.empty()) content->SetText(msg);
    okButton->SetActive(true);
    cancelButton->SetActive(!isOneButton);
}

void ItemAlertDialog::Bind(Binder& binder) {
    AlertDialog::Bind(binder);
    BIND(reward);
}

void ItemAlertDialog::SetReward(int index) { reward->SetReward(index); }

}  // namespace shell
