/*
 * Shows one level's row of rarity odds at a time; both page buttons go through Refresh, which
 * keeps the level within the table.
 */
#include "lobby/rate_dialog.h"

#include <algorithm>

#include "platform/core/number_format.h"

namespace lobby {

void RateDialog::Bind(Binder& binder) {
    BaseDialog::Bind(binder);
    BIND(summonLvText, sumonRateTextList, prevBtn, nextBtn);
    BIND_HANDLERS(OnClickPrev, OnClickNext);
}

void RateDialog::Refresh() {
    // Needs a table with at least one row, as clamp requires its upper bound not to be below 1.
    _summonLv = std::clamp(_summonLv, 1, MaxLevel());
    summonLvText->SetText(LevelText());
    const Const::RarityRates& rates = _rates[_summonLv - 1];
    // Rates are fractions: 0.125 shows as 12.5 percent, with three decimals.
    for (size_t i = 0; i < rates.size(); ++i) sumonRateTextList.at(i)->SetText(FormatFixed(rates[i] * 100, 3) + "%");
    prevBtn->interactable = _summonLv > 1;
    nextBtn->interactable = _summonLv < MaxLevel();
}

void RateDialog::TurnPage(int step) {
    _summonLv += step;
    Refresh();
}

}  // namespace lobby
