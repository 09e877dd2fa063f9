#pragma once

#include "platform/ui/text.h"
#include "shell/dialogs/base_dialog.h"

namespace shell {

class RewardItem;

class AlertDialog : public BaseDialog {
public:
    // Replaces the okay and close callbacks. An empty message leaves the template's text.
    void SetContent(const std::string& msg, bool isOneButton, Callback okAction = {}, Callback cancelAction = {});

protected:
    void Bind(Binder& binder) override;

private:
    Ref<Text> content;
    Ref<Node> okButton;
    Ref<Node> cancelButton;
};

class ItemAlertDialog : public AlertDialog {
public:
    void SetReward(int index);

protected:
    void Bind(Binder& binder) override;

private:
    Ref<RewardItem> reward;
};

}  // namespace shell
