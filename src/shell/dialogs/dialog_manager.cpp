/*
 * Keeps the stack of open dialogs and picks which one to close. AddDialog appends a record and
 * hooks the dialog's destruction, which removes that record again. Closing goes through the
 * dialog's own close click, so its close callbacks run.
 */
#include "shell/dialogs/dialog_manager.h"

#include <algorithm>

namespace shell {

DialogInfo::DialogInfo(BaseDialog& dialog, DIALOG_TYPE type, std::function<void(const DialogInfo&)> onDestroyed)
    : _dialog(dialog), _type(type) {
    // The callback holds a copy of the record, because the caller's own may be gone by the time
    // the dialog is destroyed.
    dialog.SetOnDestroyed([record = *this, onDestroyed = std::move(onDestroyed)] { onDestroyed(record); });
}

void DialogManager::AddDialog(BaseDialog& dialog, DIALOG_TYPE type) {
    const DialogInfo record(dialog, type, [this](const DialogInfo& destroyed) { std::erase(_dialogList, destroyed); });
    dialog.RefreshContent();
    Node* background = dialog.GetImageByTag("DialogBack");
    if (background && type == DIALOG_TYPE::DEFAULT) dialog.CloseOnTap(*background);
    _dialogList.push_back(record);
}

void DialogManager::CloseCurrentDialog(bool isForce) {
    if (!isForce && !IsCancelAvailable()) return;
    // Searches from the top down and passes over LOADING and DO_NOT_CLOSE dialogs, so one beneath
    // them can be closed.
    const auto closable = std::find_if(_dialogList.rbegin(), _dialogList.rend(), [](const DialogInfo& record) {
        return record.GetDialogType() == DIALOG_TYPE::DEFAULT || record.GetDialogType() == DIALOG_TYPE::NOTICE;
    });
    if (closable == _dialogList.rend()) return;
    const DialogInfo record = std::move(*closable);
    // A reverse iterator's base is one place further on, hence the step: for index 1 of 3, base
    // gives 2 and this gives 1. The record goes before the dialog is hidden, so close callbacks
    // already see the list without it.
    _dialogList.erase(std::next(closable).base());
    record.HideDialog();
}

void DialogManager::CloseDialog(const std::string& dialogName) {
    // A copy, since a close callback may open another dialog.
    for (const DialogInfo& record : std::vector(_dialogList)) {
        if (record.GetDialogName() == dialogName) record.HideDialog();
    }
}

bool DialogManager::IsShowDialog(const std::string& dialogName) const {
    return std::any_of(_dialogList.begin(), _dialogList.end(),
                       [&](const DialogInfo& record) { return record.GetDialogName() == dialogName; });
}

bool DialogManager::IsShowLoading() const {
    return std::any_of(_dialogList.begin(), _dialogList.end(),
                       [](const DialogInfo& record) { return record.GetDialogType() == DIALOG_TYPE::LOADING; });
}

}  // namespace shell
