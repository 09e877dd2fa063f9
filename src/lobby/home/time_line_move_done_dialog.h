#pragma once

#include "lobby/age_text.h"
#include "platform/ui/text.h"
#include "shell/dialogs/base_dialog.h"

namespace lobby {

// Welcomes the player to a new time line.
class TimeLineMoveDoneDialog : public BaseDialog {
protected:
    void Bind(Binder& binder) override {
        BaseDialog::Bind(binder);
        BIND(timeLineText);
    }
    void Start() override {
        timeLineText->SetText(TimeLineTitle());
        BaseDialog::Start();
    }

private:
    Ref<Text> timeLineText;
};

}  // namespace lobby
