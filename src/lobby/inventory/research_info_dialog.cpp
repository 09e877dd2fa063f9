/*
 * Shows one research branch and levels it up on request. SetData must come before Start, which
 * already draws from _data. After a level-up the dialog redraws itself, then tells its opener
 * through _refreshAction.
 */
#include "lobby/inventory/research_info_dialog.h"

#include "model/record/user_manager.h"
#include "model/text/item_text.h"
#include "platform/core/terms.h"
#include "shell/etc_manager.h"

namespace lobby {

void ResearchInfoDialog::Bind(Binder& binder) {
    BaseDialog::Bind(binder);
    BIND(researchStamp, optionText);
    BIND_HANDLERS(OnCliclLevelUp);
}

void ResearchInfoDialog::Start() {
    BaseDialog::Start();
    RefreshUI();
}

void ResearchInfoDialog::SetData(RESEARCH_TYPE type, RowPtr<ResearchData> data, bool isEnable) {
    _type = type;
    _data = std::move(data);
    _isEnable = isEnable;
}

void ResearchInfoDialog::RefreshUI() {
    // The stamp is set first because the next line asks it for the stat type, and Refusal later
    // for the maximum level.
    researchStamp->SetStamp(_type, _data);
    optionText->SetText(Utils::GetResearchOptionDesc(_data->index, _type, researchStamp->GetStatType()));
}

const char* ResearchInfoDialog::Refusal() const {
    // The first reason that applies wins: a disabled branch reports cd_26 even when there is no
    // milk either.
    if (!_isEnable) return "MainScene/cd_26";
    if (User().GetItemCount(ITEM_TYPE::MILK) <= 0) return "MainScene/cd_27";
    return researchStamp->IsMaxLevel() ? "MainScene/cd_29" : nullptr;
}

void ResearchInfoDialog::OnCliclLevelUp() {
    if (const char* refusal = Refusal()) {
        EtcManager::Instance().ShowAlertDialog(Localize(refusal), true);
        return;
    }
    User().ResearchLvUp(_data->index, _type);
    UserManager::Instance().TrySave();
    RefreshUI();
    if (_refreshAction) _refreshAction();
}

}  // namespace lobby
