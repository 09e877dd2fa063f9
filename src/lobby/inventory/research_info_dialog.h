#pragma once

#include "lobby/inventory/research_stamp.h"
#include "shell/dialogs/base_dialog.h"

namespace lobby {

// One branch of the research tree, and its level-up for one milk.
class ResearchInfoDialog : public BaseDialog {
public:
    void SetData(RESEARCH_TYPE type, RowPtr<ResearchData> data, bool isEnable);
    void SetRefreshAction(Callback action) { _refreshAction = std::move(action); }
    void RefreshUI();
    void OnCliclLevelUp();

protected:
    void Bind(Binder& binder) override;
    void Start() override;

private:
    // The term that says why the branch cannot be levelled; null when it can.
    const char* Refusal() const;

    Ref<ResearchStamp> researchStamp;
    Ref<Text> optionText;

    Callback _refreshAction;
    RESEARCH_TYPE _type = RESEARCH_TYPE::LEFT;
    RowPtr<ResearchData> _data;
    bool _isEnable = false;
};

}  // namespace lobby
