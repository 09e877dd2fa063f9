#pragma once

#include "platform/scene/stage.h"
#include "shell/dialogs/base_dialog.h"

namespace shell {

// A tap on the background closes a DEFAULT dialog; the back key closes that and a NOTICE.
enum class DIALOG_TYPE { DEFAULT, NOTICE, LOADING, DO_NOT_CLOSE };

class DialogInfo {
public:
    // `onDestroyed` gets this record when the dialog is destroyed.
    DialogInfo(BaseDialog& dialog, DIALOG_TYPE type, std::function<void(const DialogInfo&)> onDestroyed);

    BaseDialog& GetDialog() const { return *_dialog; }
    DIALOG_TYPE GetDialogType() const { return _type; }
    const std::string& GetDialogName() const { return _dialog->GetNode().name; }
    bool IsCancelAvailable() const { return _type == DIALOG_TYPE::DEFAULT; }
    void HideDialog() const { _dialog->OnClickClose(); }

    bool operator==(const DialogInfo&) const = default;

private:
    Ref<BaseDialog> _dialog;
    DIALOG_TYPE _type;
};

// The open dialogs, bottom first. Their scene owns them; each stays listed until it is destroyed.
class DialogManager : public Singleton<DialogManager> {
public:
    void AddDialog(BaseDialog& dialog, DIALOG_TYPE type);
    // Without isForce, only when the top dialog is a DEFAULT one.
    void CloseCurrentDialog(bool isForce);
    void CloseDialog(const std::string& dialogName);

    int GetDialogOrder() const { return static_cast<int>(_dialogList.size()); }
    bool IsEmpty() const { return _dialogList.empty(); }
    bool IsShowDialog(const std::string& dialogName) const;
    bool IsShowLoading() const;
    bool IsCancelAvailable() const { return IsEmpty() || _dialogList.back().IsCancelAvailable(); }
    // Null when none is open.
    BaseDialog* TopDialog() const { return IsEmpty() ? nullptr : &_dialogList.back().GetDialog(); }

private:
    std::vector<DialogInfo> _dialogList;
};

// Makes a dialog from its template and registers it. Fill it in the same step: its Start comes later.
template <class Dialog = BaseDialog>
Dialog& OpenDialog(const std::string& key, DIALOG_TYPE type, Node* parent = nullptr) {
    Dialog& dialog = Instantiate<Dialog>(key, parent);
    DialogManager::Instance().AddDialog(dialog, type);
    return dialog;
}

}  // namespace shell
