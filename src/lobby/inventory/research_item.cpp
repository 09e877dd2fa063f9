/*
 * Hands one tier's row, with the rows above and below it, to three stamps, one for each branch,
 * and passes their taps on to a single callback.
 */
#include "lobby/inventory/research_item.h"

namespace lobby {

void ResearchItem::SetData(RowPtr<ResearchData> beforeData, RowPtr<ResearchData> data, RowPtr<ResearchData> nextData) {
    _beforeData = std::move(beforeData);
    _data = std::move(data);
    _nextData = std::move(nextData);
    RefreshUI();
}

void ResearchItem::RefreshUI() {
    ShowBranch(*leftStamp, RESEARCH_TYPE::LEFT);
    ShowBranch(*centerStamp, RESEARCH_TYPE::CENTER);
    ShowBranch(*rightStamp, RESEARCH_TYPE::RIGHT);
}

void ResearchItem::ShowBranch(ResearchStamp& stamp, RESEARCH_TYPE type) {
    // A branch without a stat is hidden but still set up, so the stamp has its type and row before
    // Check reads them.
    stamp.SetShown(_data->StatOf(type) != STAT_TYPE::NONE);
    stamp.SetStamp(type, _data, std::bind_front(&ResearchItem::OnClickResearch, this));
    stamp.Check(_beforeData.get(), _nextData.get());
}

void ResearchItem::OnClickResearch(RESEARCH_TYPE type, const RowPtr<ResearchData>& data, bool enable) {
    if (_onClickAction) _onClickAction(type, data, enable);
}

}  // namespace lobby
