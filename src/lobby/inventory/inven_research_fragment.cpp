/*
 * Draws the research tree with one tier for each table row, and opens the way to level-ups and the
 * reset. Start, the level-up dialog's callback and the reset all redraw through RefreshUI. Tiers
 * are made once and kept by position, so later redraws only hand them data again.
 */
#include "lobby/inventory/inven_research_fragment.h"

#include "lobby/inventory/owned_items.h"
#include "lobby/inventory/research_info_dialog.h"
#include "model/record/user_manager.h"
#include "platform/core/number_format.h"
#include "platform/core/terms.h"
#include "shell/dialogs/dialog_manager.h"
#include "shell/etc_manager.h"

namespace lobby {

void InvenResearchFragment::Bind(Binder& binder) {
    BIND(scrollContent, canCount, resertPrice);
    BIND(researchItemPrefab, researchInfoDialogPrefab, researchStatInfoDialogPrefab);
    BIND_HANDLERS(OnClickReset, OnClickInfo);
}

void InvenResearchFragment::Start() {
    resertPrice->SetText(FormatGrouped(Const::RESEARCH_RESET_PRICE));
    RefreshUI();
}

Task<> InvenResearchFragment::RefreshUI() {
    _layout.SwitchOn();
    const RowList<ResearchData> rows = ResearchData::List();
    for (size_t i = 0; i < rows.size(); ++i) {
        // Each tier also gets its neighbours, null at the ends: with three rows, tier 0 gets null,
        // row 0 and row 1, and tier 2 gets row 1, row 2 and null.
        TierAt(i).SetData(i > 0 ? rows[i - 1] : nullptr, rows[i], i + 1 < rows.size() ? rows[i + 1] : nullptr);
    }
    canCount->SetText(std::to_string(User().GetItemCount(ITEM_TYPE::MILK)));
    // The layout stays on across one frame to place the tiers before it is switched off again.
    co_await NextFrame();
    _layout.SwitchOff();
}

ResearchItem& InvenResearchFragment::TierAt(size_t position) {
    // Positions must be asked for in order: with two tiers, position 2 adds the third, while
    // position 3 would make at() throw.
    if (position == _researchList.size()) {
        ResearchItem& tier = Instantiate<ResearchItem>(researchItemPrefab, scrollContent.Get());
        tier.SetOnClickAction(std::bind_front(&InvenResearchFragment::OnClickResearchItem, this));
        _researchList.emplace_back(&tier);
    }
    return *_researchList.at(position);
}

void InvenResearchFragment::OnClickResearchItem(RESEARCH_TYPE type, const RowPtr<ResearchData>& data, bool enable) {
    auto& dialog = OpenDialog<ResearchInfoDialog>(researchInfoDialogPrefab, DIALOG_TYPE::DEFAULT);
    dialog.SetData(type, data, enable);
    dialog.SetRefreshAction(WhileAlive(this, [this] { RefreshUI(); }));
}

void InvenResearchFragment::OnClickReset() {
    // CheckGems has already shown its own alert on a refusal, so this can return silently.
    if (!CheckGems(Const::RESEARCH_RESET_PRICE)) return;
    const auto reset = [this] {
        User().ResetResearch();
        RefreshUI();
    };
    EtcManager::Instance().ShowAlertDialog(Localize("MainScene/cd_30"), false, WhileAlive(this, reset));
}

void InvenResearchFragment::OnClickInfo() { OpenDialog(researchStatInfoDialogPrefab, DIALOG_TYPE::DEFAULT); }

}  // namespace lobby
